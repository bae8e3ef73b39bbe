// The view's Input Scale command: the dialog's selection turned into a report that replaces the
// document's text.
#include <QByteArray>
#include <string>

#include "analysis/AnalysisReport.h"
#include "input/CInputScaleDialog.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"

namespace {

struct NoteBit {
  int CInputScaleDialog::*member;
  PitchClassSet bit;
};

constexpr NoteBit kNoteBits[] = {
    {&CInputScaleDialog::m_noteC, 0x001},      {&CInputScaleDialog::m_noteCSharp, 0x002},
    {&CInputScaleDialog::m_noteD, 0x004},      {&CInputScaleDialog::m_noteDSharp, 0x008},
    {&CInputScaleDialog::m_noteE, 0x010},      {&CInputScaleDialog::m_noteF, 0x020},
    {&CInputScaleDialog::m_noteFSharp, 0x040}, {&CInputScaleDialog::m_noteG, 0x080},
    {&CInputScaleDialog::m_noteGSharp, 0x100}, {&CInputScaleDialog::m_noteA, 0x200},
    {&CInputScaleDialog::m_noteASharp, 0x400}, {&CInputScaleDialog::m_noteB, 0x800},
};

}  // namespace

void CTonvistaView::OnInputScale() {
  // One dialog for the whole run, made on first use and destroyed at exit: its members are the
  // selection the next visit opens with. It holds no window between visits.
  static CInputScaleDialog dialog;

  if (dialog.DoModal() != IDOK) return;

  PitchClassSet set = 0;
  for (const NoteBit& note : kNoteBits) {
    if (dialog.*note.member) set |= note.bit;
  }

  // Both preferences ticked cancel out: the analysis chooses, as with neither.
  const Accidental override = PreferredAccidental(dialog.m_preferSharps, dialog.m_preferFlats);

  std::string report = BuildAnalysisReport(set, override);
  // One step that Undo takes back: the text it replaces may be unsaved work.
  ReplaceAllText(QByteArray::fromStdString(report));
  if (CTonvistaDoc* doc = GetDocument()) doc->SetModifiedFlag(TRUE);
}
