// The framework layer's side of ScriptedPrompts: a message box as the layer's MB_ flags, the
// layer's IDOK ... as an answer, and the CDialog behind a running dialog.
#pragma once

#include "framework/core/AfxTypes.h"
#include "ScriptedPrompts.h"

class CDialog;

// The MB_ flags AfxMessageBox was called with, as far as the box shows them (MB_DEFBUTTON2 only
// where the box has it).
UINT AfxMessageType(const Prompts::Message& message);
// IDOK, IDCANCEL, IDYES or IDNO as the button that gives it (anything else stops the program).
Prompts::Answer PromptAnswer(int nID);
// The CDialog whose DoModal runs `dialog`, or nullptr.
CDialog* DialogOf(QDialog& dialog);
