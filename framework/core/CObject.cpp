/*
 * Answers type questions by following static class records from derived to base, up to CObject's,
 * whose base is null.
 */
#include "framework/core/CObject.h"

const CRuntimeClass CObject::runtimeClass = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const {
  return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
    // Compared by address, not by name, so a class counts as derived from itself.
    if (c == pBaseClass) return true;
  }
  return false;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return &runtimeClass; }

bool CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return GetRuntimeClass()->IsDerivedFrom(pClass);
}
