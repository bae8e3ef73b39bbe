// "floor-qsci": the same window as the floor, with a QsciScintilla instead of QPlainTextEdit, to
// show what that component costs for the same files.  Reads argv[1] as bytes, decodes UTF-8,
// setText, word wrap at word boundaries, shows.  Title "<name>[*] - floor-qsci".
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringDecoder>
#include <QToolBar>
#include <Qsci/qsciscintilla.h>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow win;
    auto *edit = new QsciScintilla(&win);
    edit->setUtf8(true);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit->setWrapMode(QsciScintilla::WrapWord);
    edit->setMarginWidth(1, 0);
    win.setCentralWidget(edit);

    QMenu *file = win.menuBar()->addMenu(QObject::tr("&File"));
    QAction *quit = file->addAction(QObject::tr("&Quit"), &app, &QApplication::quit);
    quit->setShortcut(QKeySequence::Quit);
    win.menuBar()->addMenu(QObject::tr("&Edit"));
    QToolBar *tb = win.addToolBar(QObject::tr("Main"));
    tb->addAction(quit);
    win.statusBar()->showMessage(QObject::tr("Ready"));

    QString title = QStringLiteral("Untitled");
    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "floor-qsci: cannot open %s\n", argv[1]);
            return 1;
        }
        const QByteArray bytes = f.readAll();
        QStringDecoder dec(QStringDecoder::Utf8);
        edit->setText(dec(bytes));
        edit->setModified(false);
        title = QFileInfo(path).fileName();
    }
    win.setWindowTitle(title + QStringLiteral("[*] - floor-qsci"));
    QObject::connect(edit, &QsciScintilla::modificationChanged, &win, &QWidget::setWindowModified);
    win.resize(640, 700);
    win.show();
    edit->setFocus();
    return app.exec();
}
