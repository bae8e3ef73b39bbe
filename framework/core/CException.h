// Exceptions of the framework layer: file errors and "the user cancelled, already told".
#pragma once

#include "framework/core/CObject.h"
#include "framework/core/CString.h"

class CException : public CObject {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  // What went wrong, in the user's words (one or two sentences, no file name).
  virtual CString GetErrorMessage() const;

 protected:
  CException() = default;

 public:
  CException(const CException&) : CObject() {}
  CException& operator=(const CException&) { return *this; }
};

// Thrown when an operation stops because the user said so (or was already shown why).
class CUserException : public CException {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;
  CUserException() = default;
};

[[noreturn]] void AfxThrowUserException();
