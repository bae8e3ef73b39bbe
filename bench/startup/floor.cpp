// The floor tonvista's start-up is measured against: the least a Qt editor window with a menu
// bar, a toolbar, a status bar and a plain-text editor can do. With a file argument it shows
// that file's text, read as UTF-8.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("floor");
  auto* edit = new QPlainTextEdit(&window);
  window.setCentralWidget(edit);
  QMenu* file = window.menuBar()->addMenu("&File");
  QToolBar* bar = window.addToolBar("Toolbar");
  for (auto icon : {QStyle::SP_FileIcon, QStyle::SP_DirOpenIcon, QStyle::SP_DialogSaveButton}) {
    QAction* a = file->addAction(window.style()->standardIcon(icon), "Item");
    bar->addAction(a);
  }
  file->addAction("E&xit", &app, &QApplication::quit);
  window.statusBar()->showMessage("Ready");
  if (argc > 1) {
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (f.open(QIODevice::ReadOnly)) edit->setPlainText(QString::fromUtf8(f.readAll()));
  }
  window.resize(683, 512);
  window.show();
  return app.exec();
}
