/*
 * Runs a modal dialog from a template: DoModal creates the QDialog, BuildControls fills it,
 * OnInitDialog loads the values, and the prompts run it. Clicks, Escape and the close box all
 * become commands through OnButtonCommand, and a handler ends the run with EndDialog. The widgets
 * live only during DoModal, so values needed afterwards must reach the members through UpdateData
 * before that. m_bRunning and m_bEnded guard this order.
 */
#include "framework/dialogs/CDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

#include "prompts/Prompts.h"
#include "framework/core/AfxRes.h"
#include "framework/dialogs/CDataExchange.h"
#include "layout/DialogLayout.h"

// The QDialog behind a CDialog while it runs. Escape and the close box come here as reject(),
// and are sent on as the IDCANCEL command, so the dialog's OnCancel decides, as it always did.
class CDialogWidget : public QDialog {
 public:
  CDialogWidget(CDialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}

  // Neither override closes the dialog. EndDialog does that with done(), which does not come back
  // through accept() or reject().
  void accept() override { m_owner.OnButtonCommand(IDOK); }
  void reject() override { m_owner.OnButtonCommand(IDCANCEL); }

 private:
  CDialog& m_owner;
};

namespace {

constexpr char kControlIdProperty[] = "afx.ctrlid";

// The font the template asks for; a face the system lacks gives way to the desktop's own dialog
// font at the template's size, so the dialog keeps its proportions.
QFont DialogFont(const CDialogResource& tmpl) {
  QFont font = QApplication::font();
  if ((tmpl.style & DS_SETFONT) && !tmpl.faceName.empty()) {
    QString face = QString::fromUtf8(tmpl.faceName.c_str());
    if (QFontDatabase::hasFamily(face)) font = QFont(face);
    if (tmpl.pointSize > 0) font.setPointSize(tmpl.pointSize);
  }
  return font;
}

// The window a dialog without an explicit parent is owned by and centred over.
QWidget* DefaultOwner() {
  // The modal widget comes first, so a dialog opened from another dialog lies over that one and
  // not over the main window.
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  }
  return nullptr;
}

}  // namespace

// Reads back the id that BuildControls stored as a property; 0 for a null widget or one without
// that property.
int AfxGetDlgCtrlID(const QWidget* widget) {
  QVariant id = widget ? widget->property(kControlIdProperty) : QVariant();
  return id.isValid() ? id.toInt() : 0;
}

const CRuntimeClass CDialog::runtimeClass = MakeAbstractRuntimeClass<CDialog, CWnd>("CDialog");
const CRuntimeClass* CDialog::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP_ENTRY_OF<CDialog> CDialog::messageEntries[] = {
    ON_COMMAND<&CDialog::OnOK>(IDOK),
    ON_COMMAND<&CDialog::OnCancel>(IDCANCEL),
};
const AFX_MSGMAP CDialog::messageMap = {&CWnd::messageMap, messageEntries};

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
  // The CWnd wrappers refer to child widgets of the QDialog, so they go before it.
  m_controls.clear();
  // A dialog object destroyed while running (its owner went) takes its widget with it.
  delete Detach();
}

int CDialog::DoModal() {
  const CDialogResource* tmpl = AfxLoadDialog(m_nIDTemplate);
  // Refused before any state changes: a second DoModal on a running dialog must not reset the
  // flags of the first, and widgets need a QApplication, not just a QCoreApplication.
  if (!tmpl || m_bRunning || !qobject_cast<QApplication*>(QCoreApplication::instance())) return -1;

  QWidget* owner = m_pParentWnd && m_pParentWnd->GetWidget() ? m_pParentWnd->GetWidget()->window() : DefaultOwner();
  // Destroying the owner during the run also deletes the dialog, its child. Both pointers are
  // guarded so that the code after the run can tell.
  QPointer<QWidget> ownerGuard = owner;
  QPointer<CDialogWidget> dialog = new CDialogWidget(*this, owner);
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog->setWindowTitle(QString::fromUtf8(tmpl->caption.c_str()));
  dialog->setModal(true);

  m_bRunning = true;
  // Cleared before OnInitDialog, which may itself call EndDialog; the run below is then skipped
  // and that result is returned.
  m_bEnded = false;
  m_nModalResult = -1;
  Attach(dialog);
  BuildControls(*dialog, *tmpl);

  // FALSE means the override has placed the focus itself. Otherwise it goes to the first enabled
  // tab stop in template order.
  if (OnInitDialog()) {
    for (const CDialogItemResource& item : tmpl->items) {
      CWnd* ctrl = (item.style & WS_TABSTOP) ? GetDlgItem(item.nID) : nullptr;
      if (ctrl && ctrl->GetWidget()->isEnabled()) {
        ctrl->GetWidget()->setFocus(Qt::TabFocusReason);
        break;
      }
    }
  }

  if (!m_bEnded && dialog) {
    int result = CurrentPrompts().RunModal(*dialog);
    // A result given to EndDialog stands. Without one, the run's own result counts, or IDCANCEL if
    // the widget vanished with its owner.
    if (!m_bEnded) m_nModalResult = dialog ? result : IDCANCEL;
  }

  m_controls.clear();
  delete Detach();
  m_bRunning = false;
  AfxReturnKeyboardToOwner(ownerGuard);
  return m_nModalResult;
}

// Creates one widget per template item, in template order. The links between widgets, which are
// label buddies and tab order, wait until all of them exist.
void CDialog::BuildControls(QDialog& dialog, const CDialogResource& tmpl) {
  QFont font = DialogFont(tmpl);
  // Template coordinates are in units derived from the font, so the font must be settled before
  // anything is sized.
  DialogUnits du(font);
  dialog.setFont(font);
  dialog.setFixedSize(du.X(tmpl.cx), du.Y(tmpl.cy));

  std::vector<QWidget*> tabChain;
  std::vector<std::pair<QLabel*, std::size_t>> mnemonicLabels;  // label, its template index
  std::vector<QWidget*> widgets;
  for (const CDialogItemResource& item : tmpl.items) {
    QString text = QString::fromUtf8(item.text.c_str());
    QWidget* w = nullptr;
    switch (item.kind) {
      case CDialogItemKind::PushButton: {
        auto* button = new QPushButton(text, &dialog);
        button->setAutoDefault(true);  // the focused button is the one Enter presses
        button->setDefault((item.style & 0x0F) == BS_DEFPUSHBUTTON);
        w = button;
        break;
      }
      case CDialogItemKind::CheckBox:
        w = new QCheckBox(text, &dialog);
        break;
      case CDialogItemKind::Static: {
        auto* label = new QLabel(&dialog);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (item.style & SS_NOPREFIX) {
          label->setText(text);
        } else if (HasMnemonic(text)) {
          label->setText(text);  // the buddy, set below, makes the mnemonic work
          // The widget is not in the list yet, so size() is this label's own index. A label at
          // index 2 looks for its buddy from 3 on.
          mnemonicLabels.emplace_back(label, widgets.size());
        } else {
          label->setText(StripMnemonic(text));
        }
        w = label;
        break;
      }
      case CDialogItemKind::Icon: {
        auto* label = new QLabel(&dialog);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setPixmap(AfxLoadIcon(item.iconId).pixmap(QSize(32, 32)));
        w = label;
        break;
      }
    }
    w->setFont(font);
    QRect r = du.Rect(item.x, item.y, item.cx, item.cy);
    if (item.kind == CDialogItemKind::Icon) r.setSize(r.size().expandedTo(QSize(32, 32)));
    w->setGeometry(r);
    w->setProperty(kControlIdProperty, item.nID);
    if (item.style & WS_DISABLED) w->setEnabled(false);
    // Assistive tools read the label as the name; the description says what a terse label means.
    if (!item.description.empty()) w->setAccessibleDescription(QString::fromUtf8(item.description.c_str()));

    bool isButton = item.kind == CDialogItemKind::PushButton || item.kind == CDialogItemKind::CheckBox;
    if (isButton) {
      // Without WS_TABSTOP a button still takes the focus on a click, but Tab passes it by.
      w->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
      int id = item.nID;
      QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, &dialog,
                       [this, id] { OnButtonCommand(id); });
      if (item.style & WS_TABSTOP) tabChain.push_back(w);
    } else {
      w->setFocusPolicy(Qt::NoFocus);
    }

    // Items with id -1 get no wrapper and cannot be found by GetDlgItem. When an id occurs twice,
    // the first item keeps it.
    if (item.nID != -1 && !m_controls.count(item.nID)) {
      auto ctrl = std::make_unique<CWnd>();
      ctrl->Attach(w);
      m_controls.emplace(item.nID, std::move(ctrl));
    }
    widgets.push_back(w);
  }

  // A label's mnemonic moves the focus to the next control that can take it.
  for (auto [label, index] : mnemonicLabels) {
    QWidget* buddy = nullptr;
    for (std::size_t i = index + 1; i < widgets.size() && !buddy; ++i) {
      if (widgets[i]->focusPolicy() != Qt::NoFocus) buddy = widgets[i];
    }
    if (buddy) {
      label->setBuddy(buddy);
    } else {
      // With no buddy the label would show the ampersand as a plain character.
      label->setText(StripMnemonic(label->text()));
    }
  }

  // Links neighbours in pairs, A to B and then B to C, so Tab follows the template order.
  for (std::size_t i = 1; i < tabChain.size(); ++i) QWidget::setTabOrder(tabChain[i - 1], tabChain[i]);

  GrowToFitText(widgets, dialog.rect());
}

void CDialog::OnButtonCommand(int nID) {
  // Drops clicks that arrive after EndDialog, so a handler cannot run on a dialog that is already
  // closing.
  if (!m_bRunning || m_bEnded) return;
  OnCmdMsg(static_cast<UINT>(nID), BN_CLICKED, nullptr, nullptr);
}

void CDialog::EndDialog(int nResult) {
  // Result and flag are set before done(), because DoModal reads both once the modal loop returns.
  m_nModalResult = nResult;
  m_bEnded = true;
  if (auto* dialog = qobject_cast<QDialog*>(GetWidget())) dialog->done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  // The members can be exchanged only while the widget exists, that is, from OnInitDialog until
  // DoModal tears the dialog down.
  if (!GetWidget()) return FALSE;
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return !dx.HasFailed();
}

CWnd* CDialog::GetDlgItem(int nID) const {
  auto it = m_controls.find(nID);
  // Callers such as DoModal use GetWidget() on the result unchecked, so a wrapper that has lost
  // its widget counts as missing.
  return it == m_controls.end() || !it->second->GetWidget() ? nullptr : it->second.get();
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const {
  CWnd* item = GetDlgItem(nIDButton);
  auto* button = item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr;
  // 2 is the partly checked state; otherwise the bool becomes 0 or 1.
  if (auto* box = qobject_cast<QCheckBox*>(button)) return box->checkState() == Qt::PartiallyChecked ? 2 : box->isChecked();
  return button && button->isChecked() ? 1 : 0;
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck) {
  CWnd* item = GetDlgItem(nIDButton);
  if (auto* box = item ? qobject_cast<QCheckBox*>(item->GetWidget()) : nullptr) {
    box->setCheckState(nCheck == 2 && box->isTristate() ? Qt::PartiallyChecked : nCheck ? Qt::Checked : Qt::Unchecked);
  }
}

BOOL CDialog::OnInitDialog() {
  // An override that leaves this out shows the controls as built, not the members' values.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed exchange leaves the dialog open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Derived dialogs list their DDX_ calls in an override. With none, UpdateData succeeds whenever
// there is a widget.
void CDialog::DoDataExchange(CDataExchange*) {}
