// A window: a command target with a Qt widget behind it.
//
// The widget lives only while the window is shown on screen; the C++ object may outlive it (a
// dialog object kept for the whole run, say). When Qt destroys the widget (its parent went, or
// DestroyWindow), m_pWidget becomes nullptr and PostNcDestroy runs: frames and views delete
// themselves there, as they did on the old platform.
#pragma once

#include <QPointer>
#include <QWidget>  // QPointer<QWidget>::data() in GetWidget needs the full type

#include "framework/core/CCmdTarget.h"
#include "framework/core/CString.h"

class CWnd : public CCmdTarget {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  CWnd();
  ~CWnd() override;

  // The Qt widget, or nullptr before creation and after destruction.
  QWidget* GetWidget() const { return m_pWidget.data(); }

  // Binds a widget to this window (the widget's owner stays whoever it is).
  void Attach(QWidget* widget);
  QWidget* Detach();
  // The window a widget (or one of its ancestors) belongs to, or nullptr.
  static CWnd* FromWidget(const QWidget* widget);

  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual BOOL DestroyWindow();
  // Called once the widget is gone. Default: nothing.
  virtual void PostNcDestroy();

  virtual void SetWindowText(LPCTSTR lpszString);
  virtual void GetWindowText(CString& rString) const;
  BOOL ShowWindow(int nCmdShow);
  void UpdateWindow();
  void SetFocus();

  // Frames answer TRUE; GetParentFrameWnd walks up to the nearest one.
  virtual BOOL IsFrameWnd() const { return FALSE; }
  CWnd* GetParentFrameWnd() const;
  // A frame shows its document's title (and the unsaved-changes mark) in its caption.
  virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

 private:
  void WidgetDestroyed();

  QPointer<QWidget> m_pWidget;
  QMetaObject::Connection m_destroyedConnection;
};

// After a modal dialog or message box closes, its owner window takes the keyboard back, as it
// did when the old platform ended a dialog: a desktop with no window manager (or a plain one)
// otherwise leaves no window active and no shortcut works. A menu bar that still holds the
// keyboard from the menu command that opened the dialog gives it back to the window's main
// widget, or typing after the dialog would go nowhere. `owner` may be null or already gone.
void AfxReturnKeyboardToOwner(QWidget* owner);
