/*
 * Stores both pointers without owning them; the painter may be null.
 */
#include "framework/printing/CDC.h"

CDC::CDC(QPainter* painter, QPaintDevice* attribDevice) : m_pPainter(painter), m_pAttribDevice(attribDevice) {}
