/*
 * Shows the About box modally when the application's command asks for it; the box handles no
 * messages itself.
 */
#include "app/CAboutBox.h"

#include "app/CTonvistaApp.h"
#include "res/resource.h"

const AFX_MSGMAP CAboutBox::messageMap = {&CDialog::messageMap};

CAboutBox::CAboutBox() : CDialog(IDD_ABOUTBOX) {}

void CAboutBox::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

void CTonvistaApp::OnAppAbout() {
  CAboutBox aboutDlg;
  aboutDlg.DoModal();
}
