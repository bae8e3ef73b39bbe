/*
 * Registers the running host in one pointer, which the latest constructed takes.
 */
#include "framework/docview/CDocHost.h"

namespace {
CDocHost* g_host = nullptr;
}

CDocHost* CDocHost::Get() { return g_host; }

CDocHost::CDocHost() { g_host = this; }

CDocHost::~CDocHost() {
  if (g_host == this) g_host = nullptr;
}
