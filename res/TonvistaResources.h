// The program's resources: menus, accelerators, toolbar, strings, dialog templates, images and
// version block, as one table for the framework layer's loaders.
#pragma once

#include "framework/core/AfxRes.h"
#include "res/TonvistaInfo.h"
#include "res/resource.h"

// The whole table. The first call also registers the images with Qt's resource system, so call
// it (or AfxSetResourceTable(&TonvistaResources())) before any image is loaded.
const CResourceTable& TonvistaResources();
