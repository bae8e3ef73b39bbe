#include "framework/windows/CToolBar.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QRegularExpression>
#include <QToolBar>

#include "framework/core/AfxRes.h"
#include "framework/windows/CFrameWnd.h"

const CRuntimeClass CToolBar::runtimeClass = MakeRuntimeClass<CToolBar, CControlBar>("CToolBar", 0xFFFF);
const CRuntimeClass* CToolBar::GetRuntimeClass() const { return &runtimeClass; }

namespace {
Qt::ToolBarAreas AreasOf(DWORD style) {
  Qt::ToolBarAreas areas;
  if (style & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
  if (style & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
  if (style & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
  if (style & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
  return areas;
}

Qt::ToolBarArea FirstAreaOf(DWORD style) {
  if (style & CBRS_ALIGN_TOP) return Qt::TopToolBarArea;
  if (style & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
  if (style & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
  if (style & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
  return Qt::TopToolBarArea;
}

bool IsDark(const QWidget* bar) { return bar->palette().color(QPalette::Button).lightness() < 128; }

// The bar's widget: tells its toolbar, while it has one, when the desktop's colours change (a
// switch between a light and a dark scheme while the program runs), so that the faces can follow.
class ColourAwareToolBar : public QToolBar {
 public:
  using QToolBar::QToolBar;

 protected:
  void changeEvent(QEvent* event) override {
    QToolBar::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) return;
    if (auto* owner = dynamic_cast<CToolBar*>(CWnd::FromWidget(this))) owner->OnPaletteChanged();
  }
};
}  // namespace

CToolBar::CToolBar() = default;

QToolBar* CToolBar::GetToolBarCtrl() const { return qobject_cast<QToolBar*>(GetWidget()); }

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID) {
  auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
  QMainWindow* window = frame ? frame->GetMainWindow() : nullptr;
  if (!window || GetWidget()) return FALSE;
  auto* bar = new ColourAwareToolBar(window);
  bar->setObjectName(QStringLiteral("toolbar"));
  // The bar's name (shown when it floats and in the frame's bar menu) is the View menu's
  // label for it.
  if (QAction* toggle = frame->FindCommandAction(ID_VIEW_TOOLBAR)) {
    QString title = toggle->text().section('\t', 0, 0);
    title.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    bar->setWindowTitle(title);
  }
  bar->setIconSize(QSize(16, 15));
  bar->setMovable(false);  // until EnableDocking says where it may go
  bar->setFloatable(false);
  bar->setAllowedAreas(AreasOf(dwStyle));
  if (!AttachToFrame(pParentWnd, bar, dwStyle, nID)) return FALSE;
  window->addToolBar(FirstAreaOf(dwStyle), bar);
  bar->setVisible((dwStyle & WS_VISIBLE) != 0);
  return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
  QToolBar* bar = GetToolBarCtrl();
  const CToolBarResource* resource = AfxLoadToolBarResource(nIDResource);
  if (!bar || !resource || !m_pDockSite) return FALSE;
  // Faces drawn in black for a light button face get a light outline on a dark toolbar.
  const bool dark = IsDark(bar);
  std::vector<QIcon> faces = AfxLoadToolBarIcons(nIDResource, dark);
  std::size_t buttons = 0;
  for (UINT id : resource->items)
    if (id != ID_SEPARATOR) ++buttons;
  if (faces.size() < buttons) return FALSE;

  bar->clear();
  bar->setIconSize(QSize(resource->buttonWidth, resource->buttonHeight));
  std::size_t face = 0;
  for (UINT id : resource->items) {
    if (id == ID_SEPARATOR) {
      bar->addSeparator();
      continue;
    }
    QAction* action = m_pDockSite->GetCommandAction(id);
    action->setIcon(faces[face++]);
    action->setIconVisibleInMenu(false);  // menus show text only
    bar->addAction(action);
    // A screen reader names the button by its tooltip, as the pointer shows it, and describes
    // it with the command's prompt.
    if (QWidget* button = bar->widgetForAction(action)) {
      button->setAccessibleName(action->toolTip());
      button->setAccessibleDescription(action->statusTip());
    }
  }
  m_buttons = resource->items;
  m_nIDFaces = nIDResource;
  m_darkFaces = dark;
  return TRUE;
}

void CToolBar::OnPaletteChanged() {
  QToolBar* bar = GetToolBarCtrl();
  if (!bar || !m_pDockSite || m_nIDFaces == 0 || IsDark(bar) == m_darkFaces) return;
  const bool dark = !m_darkFaces;
  std::vector<QIcon> faces = AfxLoadToolBarIcons(m_nIDFaces, dark);
  std::size_t face = 0;
  for (UINT id : m_buttons) {
    if (id == ID_SEPARATOR) continue;
    if (face == faces.size()) return;
    if (QAction* action = m_pDockSite->GetCommandAction(id)) action->setIcon(faces[face]);
    ++face;
  }
  m_darkFaces = dark;
}

void CToolBar::EnableDocking(DWORD dwDockStyle) {
  CControlBar::EnableDocking(dwDockStyle);
  QToolBar* bar = GetToolBarCtrl();
  if (!bar) return;
  const bool docks = (dwDockStyle & CBRS_ALIGN_ANY) != 0;
  bar->setAllowedAreas(docks ? AreasOf(dwDockStyle) : AreasOf(m_dwStyle));
  bar->setMovable(docks);
  bar->setFloatable(docks);
}
