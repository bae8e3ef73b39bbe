/*
 * Goes through the interrupted in-place saves one by one, restoring the file from its backup on
 * Yes and discarding the entry on any other answer.
 */
#include "recovery/AfxSaveJournal.h"

#include "files/SaveJournal.h"
#include "framework/core/AfxFileIO.h"
#include "framework/core/AfxRes.h"
#include "framework/core/afxres.h"
#include "framework/dialogs/AfxMessageBox.h"

void AfxOfferInterruptedSaveRestores() {
  for (const InterruptedSave& save : InterruptedInPlaceSaves(AfxGetInPlaceJournalFolder().str())) {
    CString question;
    AfxFormatString1(question, AFX_IDP_INPLACE_SAVE_INTERRUPTED, save.target.c_str());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONWARNING) != IDYES) {
      DiscardInterruptedSave(save);
      continue;
    }
    FileError error;
    if (RestoreInterruptedSave(save, &error)) continue;
    CString reason = AfxFileExceptionFrom(error).GetErrorMessage();
    // The order must match the message's placeholders; the pointers borrow from save and reason,
    // which both outlive the formatting.
    LPCTSTR args[] = {save.target.c_str(), reason, save.backup.c_str()};
    CString text;
    AfxFormatStrings(text, AFX_IDP_INPLACE_RESTORE_FAILED, args, 3);
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
  }
}
