// Message boxes in the program's name, asked through the current prompts (prompts/Prompts.h).
#pragma once

#include "framework/core/AfxTypes.h"
#include "framework/core/CString.h"

#include <vector>

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONWARNING = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_DEFBUTTON2 = 0x0100;  // the second button (No) is the default, not the first

// Shows a modal message box over the active window and returns IDOK, IDYES, IDNO or IDCANCEL.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK | MB_ICONINFORMATION, UINT nIDHelp = 0);
// The same, with the outside text (file names) the message quotes: shown as it is, but written
// on standard error (printing from the command line) with its own line breaks escaped.
int AfxMessageBox(LPCTSTR lpszText, UINT nType, const std::vector<CString>& quoted);
