// The start's part in the journal of in-place saves (files/SaveJournal.h): what a kill left is
// settled, and where a file was left neither old nor new, the user says whether to put it back.
#pragma once

// For every in-place save that was cut short and left the file neither old nor new, asks whether
// to put the old file back from its backup copy; either answer removes the entry and the backup.
// The leftovers of a save that did finish, or never began, go without a question. The entries of
// a save still running in another process are left alone.
void AfxOfferInterruptedSaveRestores();
