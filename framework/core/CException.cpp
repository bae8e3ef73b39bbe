/*
 * Supplies class descriptors and a generic message for exceptions that have no text of their own.
 */
#include "framework/core/CException.h"

#include "framework/core/AfxRes.h"

const CRuntimeClass CException::runtimeClass = MakeAbstractRuntimeClass<CException, CObject>("CException");
const CRuntimeClass* CException::GetRuntimeClass() const { return &runtimeClass; }

CString CException::GetErrorMessage() const { return AfxTranslate("CException", "An unexpected error occurred."); }

const CRuntimeClass CUserException::runtimeClass =
    MakeRuntimeClass<CUserException, CException>("CUserException", 0xFFFF);
const CRuntimeClass* CUserException::GetRuntimeClass() const { return &runtimeClass; }

// Thrown by value, so catch by reference: catching a base by value would slice it.
void AfxThrowUserException() { throw CUserException(); }
