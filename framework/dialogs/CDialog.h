// A modal dialog built from a dialog template.
//
// The object holds the program's data (members exchanged with the controls by DoDataExchange);
// the QDialog exists only while DoModal runs: it is built from the template when DoModal starts
// and destroyed before DoModal returns. So a dialog object may outlive the event loop (the program
// keeps one for the whole run) without holding a widget.
//
// Push buttons and check boxes send BN_CLICKED with their control id through the dialog's
// message map (ON_BN_CLICKED entries); CDialog's own map sends IDOK to OnOK and IDCANCEL to
// OnCancel. Escape and the close box send IDCANCEL too.
#pragma once

#include <map>
#include <memory>

#include "framework/windows/CWnd.h"

class CDataExchange;
struct CDialogResource;
class QDialog;

class CDialog : public CWnd {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  // nIDTemplate: the dialog template's resource id. pParentWnd: the owner the dialog is centred
  // over; without one, the active window (or the main window) is the owner.
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Runs the dialog modally. Returns the value given to EndDialog (IDOK, IDCANCEL), or -1 when
  // the template is missing or the dialog cannot be created (no application, already running).
  virtual int DoModal();

  // Ends the modal run with nResult once the current handler returns.
  void EndDialog(int nResult);

  // FALSE: members -> controls; TRUE: controls -> members. FALSE when there are no controls
  // (the dialog is not running) or the exchange failed.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  // The control nID while the dialog runs, or nullptr.
  CWnd* GetDlgItem(int nID) const;
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckDlgButton(int nIDButton, UINT nCheck);

  UINT GetTemplateID() const { return m_nIDTemplate; }

  // Called once the controls exist, before the dialog is shown. Base: UpdateData(FALSE) and
  // TRUE, which gives the focus to the first tab-stop control. Return FALSE when the override
  // has set the focus itself.
  virtual BOOL OnInitDialog();

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

 protected:
  // Base: UpdateData(TRUE), then EndDialog(IDOK); the dialog stays open when the exchange fails.
  virtual void OnOK();
  // Base: EndDialog(IDCANCEL) without storing anything.
  virtual void OnCancel();
  // Base: nothing. Overrides call the base, then one DDX_ function per control.
  virtual void DoDataExchange(CDataExchange* pDX);

  static const AFX_MSGMAP_ENTRY_OF<CDialog> messageEntries[];

 private:
  friend class CDialogWidget;

  // A push button was clicked, Enter pressed the default button, Escape or the close box asked
  // the dialog to close (nID == IDCANCEL).
  void OnButtonCommand(int nID);
  void BuildControls(QDialog& dialog, const CDialogResource& tmpl);

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
  int m_nModalResult = -1;
  bool m_bEnded = false;
  bool m_bRunning = false;
  std::map<int, std::unique_ptr<CWnd>> m_controls;  // by control id, while running
};

// The control id of a dialog's control widget, or 0 for any other widget.
int AfxGetDlgCtrlID(const QWidget* widget);

