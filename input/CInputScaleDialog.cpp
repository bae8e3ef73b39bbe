/*
 * Carries the dialog's choices between fourteen int members and their check boxes. DoDataExchange
 * pairs each member with its box, and the direction comes from pDX. OnClear, reached through the
 * message map, zeroes the members and then has the same exchange refresh the boxes.
 */
#include "input/CInputScaleDialog.h"

#include "framework/dialogs/CDataExchange.h"
#include "res/resource.h"

const AFX_MSGMAP_ENTRY_OF<CInputScaleDialog> CInputScaleDialog::messageEntries[] = {
    ON_BN_CLICKED<&CInputScaleDialog::OnClear>(IDC_CLEAR),
};
// Chained to CDialog's map, so commands without an entry here are still looked up there.
const AFX_MSGMAP CInputScaleDialog::messageMap = {&CDialog::messageMap, messageEntries};

CInputScaleDialog::CInputScaleDialog(CWnd* pParent)
    : CDialog(IDD_INPUTSCALE, pParent),
      m_noteA(0),
      m_noteASharp(0),
      m_noteB(0),
      m_noteC(0),
      m_noteCSharp(0),
      m_noteD(0),
      m_noteDSharp(0),
      m_noteE(0),
      m_noteF(0),
      m_noteFSharp(0),
      m_noteG(0),
      m_noteGSharp(0),
      m_preferSharps(0),
      m_preferFlats(0) {}

// A new box needs its pair here, a zero in the constructor and a reset in OnClear.
void CInputScaleDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_NOTE_A, m_noteA);
  DDX_Check(pDX, IDC_NOTE_ASHARP, m_noteASharp);
  DDX_Check(pDX, IDC_NOTE_B, m_noteB);
  DDX_Check(pDX, IDC_NOTE_C, m_noteC);
  DDX_Check(pDX, IDC_NOTE_CSHARP, m_noteCSharp);
  DDX_Check(pDX, IDC_NOTE_D, m_noteD);
  DDX_Check(pDX, IDC_NOTE_DSHARP, m_noteDSharp);
  DDX_Check(pDX, IDC_NOTE_E, m_noteE);
  DDX_Check(pDX, IDC_NOTE_F, m_noteF);
  DDX_Check(pDX, IDC_NOTE_FSHARP, m_noteFSharp);
  DDX_Check(pDX, IDC_NOTE_G, m_noteG);
  DDX_Check(pDX, IDC_NOTE_GSHARP, m_noteGSharp);
  DDX_Check(pDX, IDC_PREFER_SHARPS, m_preferSharps);
  DDX_Check(pDX, IDC_PREFER_FLATS, m_preferFlats);
}

void CInputScaleDialog::OnClear() {
  // Zero the members first: UpdateData(FALSE) copies them out to the boxes.
  m_noteA = m_noteASharp = m_noteB = 0;
  m_noteC = m_noteCSharp = m_noteD = m_noteDSharp = m_noteE = 0;
  m_noteF = m_noteFSharp = m_noteG = m_noteGSharp = 0;
  m_preferSharps = m_preferFlats = 0;
  UpdateData(FALSE);
}
