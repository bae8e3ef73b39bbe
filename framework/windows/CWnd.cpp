/*
 * Ties a C++ window object to a Qt widget in both directions: the object holds a guarded pointer,
 * and the widget carries the object's address in a dynamic property. Attach sets both links and
 * listens for the widget's destroyed signal; Detach undoes them and leaves the widget alive.
 * FromWidget follows the property back to the object, and GetParentFrameWnd uses it to climb to a
 * frame.
 */
#include "framework/windows/CWnd.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kOwnerProperty[] = "afx.cwnd";
}

const CRuntimeClass CWnd::runtimeClass = MakeRuntimeClass<CWnd, CCmdTarget>("CWnd", 0xFFFF);
const CRuntimeClass* CWnd::GetRuntimeClass() const { return &runtimeClass; }

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // The connected lambda holds this, so it must not fire once the object is gone. The widget may
  // live on, and clearing its property keeps FromWidget from returning a dangling pointer.
  QObject::disconnect(m_destroyedConnection);
  if (QWidget* w = m_pWidget.data()) {
    w->setProperty(kOwnerProperty, QVariant());
  }
}

void CWnd::Attach(QWidget* widget) {
  Detach();
  m_pWidget = widget;
  if (!widget) return;
  widget->setProperty(kOwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
  m_destroyedConnection = QObject::connect(widget, &QObject::destroyed, [this] { WidgetDestroyed(); });
}

QWidget* CWnd::Detach() {
  QWidget* w = m_pWidget.data();
  QObject::disconnect(m_destroyedConnection);
  if (w) w->setProperty(kOwnerProperty, QVariant());
  m_pWidget = nullptr;
  return w;
}

CWnd* CWnd::FromWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    QVariant v = w->property(kOwnerProperty);
    if (v.isValid()) return reinterpret_cast<CWnd*>(v.value<quintptr>());
  }
  return nullptr;
}

void CWnd::WidgetDestroyed() {
  QObject::disconnect(m_destroyedConnection);
  m_pWidget = nullptr;
  PostNcDestroy();  // may delete this
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::DestroyWindow() {
  // Work from a local pointer: deleting the widget can end in PostNcDestroy deleting this object,
  // so no member is read after that.
  QWidget* w = m_pWidget.data();
  if (!w) return FALSE;
  delete w;  // WidgetDestroyed runs from the destroyed signal
  return TRUE;
}

void CWnd::PostNcDestroy() {}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (QWidget* w = GetWidget()) w->setWindowTitle(QString::fromUtf8(lpszString ? lpszString : ""));
}

void CWnd::GetWindowText(CString& rString) const {
  QWidget* w = GetWidget();
  rString = w ? CString(w->windowTitle().toUtf8().toStdString()) : CString();
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  QWidget* w = GetWidget();
  if (!w) return FALSE;
  // The result is the visibility before the call, so it is read first. Every command but SW_HIDE
  // simply shows the widget.
  BOOL wasVisible = w->isVisible();
  w->setVisible(nCmdShow != SW_HIDE);
  return wasVisible;
}

void CWnd::UpdateWindow() {
  if (QWidget* w = GetWidget()) w->repaint();
}

void CWnd::SetFocus() {
  if (QWidget* w = GetWidget()) w->setFocus(Qt::OtherFocusReason);
}

CWnd* CWnd::GetParentFrameWnd() const {
  QWidget* w = GetWidget();
  // Starts at the parent, so a frame does not find itself.
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
    CWnd* owner = FromWidget(p);
    if (owner && owner->IsFrameWnd()) return owner;
  }
  return nullptr;
}

void CWnd::OnUpdateFrameTitle(BOOL) {}

void AfxReturnKeyboardToOwner(QWidget* owner) {
  if (!owner || !owner->isVisible()) return;
  owner = owner->window();
  owner->activateWindow();
  auto* mainWindow = qobject_cast<QMainWindow*>(owner);
  if (mainWindow && mainWindow->centralWidget() && qobject_cast<QMenuBar*>(mainWindow->focusWidget())) {
    mainWindow->centralWidget()->setFocus(Qt::OtherFocusReason);
  }
}
