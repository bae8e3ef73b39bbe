// Run-time class information and dynamic creation.
//
// The document template builds the document, frame and view from their run-time classes, so each
// of those classes carries a CRuntimeClass that can create an instance of it.
#pragma once

#include "framework/core/AfxTypes.h"

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF: created dynamically, never stored in an archive
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  // A new instance, or nullptr when the class cannot be created dynamically.
  CObject* CreateObject() const;
  bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class CObject {
 public:
  static const CRuntimeClass runtimeClass;

  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* pClass) const;

 protected:
  CObject() = default;

 public:
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

// Every class with run-time information declares
//   static const CRuntimeClass runtimeClass;
//   const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
// and defines it in its source file, dynamically creatable or not:
//   const CRuntimeClass CTonvistaDoc::runtimeClass =
//       MakeRuntimeClass<CTonvistaDoc, CDocument>("CTonvistaDoc", 0xFFFF);
// RUNTIME_CLASS(CTonvistaDoc) names it, as the old library spelled it.
#define RUNTIME_CLASS(class_name) (&class_name::runtimeClass)

template <class T>
CObject* AfxCreateObjectOf() {
  return new T;
}

template <class T, class Base>
constexpr CRuntimeClass MakeRuntimeClass(const char* name, UINT schema) {
  return CRuntimeClass{name, static_cast<int>(sizeof(T)), schema, &AfxCreateObjectOf<T>,
                       &Base::runtimeClass};
}

// The same for a class that cannot be created dynamically (an abstract base, say).
template <class T, class Base>
constexpr CRuntimeClass MakeAbstractRuntimeClass(const char* name) {
  return CRuntimeClass{name, static_cast<int>(sizeof(T)), 0xFFFF, nullptr, &Base::runtimeClass};
}
