/*
 * Remembers the host constructed last; destroying an earlier one leaves that one registered.
 */
#include "framework/windows/CWindowHost.h"

namespace {
CWindowHost* g_host = nullptr;
}

CWindowHost* CWindowHost::Get() { return g_host; }

CWindowHost::CWindowHost() { g_host = this; }

CWindowHost::~CWindowHost() {
  if (g_host == this) g_host = nullptr;
}
