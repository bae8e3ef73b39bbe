// The edit text printed into PDF files and read back: the current text with the user's edits,
// long lines wrapped at the page width, page breaks, the view's font; and the print job's
// failures told instead of printing nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include "textview/TextEditView.h"
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>

#include "framework/dialogs/AfxMessageBox.h"
#include "AfxPrompts.h"
#include "framework/printing/CDC.h"
#include "framework/printing/CPrintInfo.h"
#include "framework/printing/CPrintJob.h"
#include "framework/printing/CPrinterSettings.h"
#include "framework/docview/CEditView.h"
#include "framework/docview/CView.h"
#include "pages/TextPaginator.h"
#include "PdfReader.h"

namespace {

int argc = 1;
char arg0[] = "print_layout_test";
char* argv[] = {arg0, nullptr};
QApplication* app = nullptr;

class PrintLayout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!app) app = new QApplication(argc, argv);
  }
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    edit.setFont(QFont("DejaVu Sans Mono", 10));
    prompts.onMessage = [this](const Prompts::Message& message) {
      messages << QString::fromUtf8(message.text);
      quoted << message.quoted;
      return Prompts::Answer::Ok;
    };
  }

  // The edit view's printing steps: the text and font of `edit`, paginated on the printer.
  class LayoutView : public CView {
   public:
    explicit LayoutView(PrintLayout& t) : m_t(t) {}
    void OnDraw(CDC*) override {}
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override {
      m_t.paginator.SetText(m_t.edit.Model().Snapshot().Lines());
      m_t.paginator.SetFont(CEditView::PrintFontOf(m_t.edit));
      m_t.paginator.SetTabStop(CEditView::PrintTabStopOf(m_t.edit));
      info->SetMaxPage(static_cast<UINT>(m_t.paginator.Paginate(dc->GetAttribDevice(), info->m_rectDraw.size())));
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override {
      dc->GetPainter()->translate(info->m_rectDraw.topLeft());
      m_t.paginator.DrawPage(*dc->GetPainter(), static_cast<int>(info->m_nCurPage) - 1);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override {
      m_t.pageLines.clear();
      for (int p = 0; p < m_t.paginator.PageCount(); ++p) m_t.pageLines << m_t.paginator.PageLines(p);
      m_t.paginator.Release();
    }

   private:
    PrintLayout& m_t;
  };

  // Prints `edit` into a PDF file; returns its path, or "" when the job said it failed.
  QString PrintToPdf(const QString& name = "out.pdf", int copies = 1, int from = 0, int to = 0) {
    CPrintInfo info;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(name));
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setCopyCount(copies);
    info.SetPrinter(std::move(printer));
    if (from) info.SetPageRange(static_cast<UINT>(from), static_cast<UINT>(to));
    LayoutView view(*this);
    const BOOL printed = CPrintJob::Print(view, &info, "layout");
    lastJobFailed = info.m_bFailed != FALSE;
    return printed ? dir.filePath(name) : QString();
  }

  QTemporaryDir dir;
  TextEditView edit;
  TextPaginator paginator;
  ScriptedPrompts prompts;
  QStringList messages;
  QList<QByteArray> quoted;  // the outside text the messages quote
  QList<QStringList> pageLines;  // as laid out by the last job
  bool lastJobFailed = false;    // PrintToPdf's job said it failed
};

TEST_F(PrintLayout, PrintsTheCurrentTextWithTheUsersEdits) {
  edit.Model().SetText(u"Scale: C D E G A\nMajor:  C G\nMinor:  A E");
  TextModel& m = edit.Model();
  m.Insert(m.Text().Length(), u"\nadded by hand");
  m.Insert(m.Text().LineLength(0), u" (pentatonic)");
  // A character a plain-text export might rewrite.
  m.Insert(m.Text().LineStart(1) + m.Text().LineLength(1), QString(QChar(0x00A0)) + "x");

  const QString file = PrintToPdf();
  ASSERT_FALSE(file.isEmpty()) << messages.join('|').toStdString();
  EXPECT_EQ(pdf::Pages(file), 1);
  const QStringList lines = pdf::Lines(file);
  ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
  EXPECT_EQ(lines[0], "Scale: C D E G A (pentatonic)");
  EXPECT_EQ(lines[1].simplified(), "Major: C G x");
  EXPECT_EQ(lines[2].simplified(), "Minor: A E");
  EXPECT_EQ(lines[3], "added by hand");
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PrintLayout, LongLinesWrapAtThePageWidthLosingNoWord) {
  QStringList words;
  for (int i = 0; i < 300; ++i) words << QString("word%1").arg(i);
  // One long line of words, then one unbroken run of letters longer than a printed line.
  const QString run = QString("abcdeghijk").repeated(30);
  edit.Model().SetText(words.join(' ') + "\n" + run);

  const QString file = PrintToPdf();
  ASSERT_FALSE(file.isEmpty());
  const QStringList lines = pdf::Lines(file);
  ASSERT_GT(lines.size(), 4);

  // Every printed line fits the page: none is longer than the widest that fits.
  QPrinter probe(QPrinter::HighResolution);
  probe.setPageSize(QPageSize(QPageSize::A4));
  const QFontMetricsF fm(QFont(edit.font(), &probe));
  const qreal width = probe.pageRect(QPrinter::DevicePixel).width();
  for (const QString& line : lines) EXPECT_LE(fm.horizontalAdvance(line), width + 1) << line.toStdString();

  // Read back, the words come in order and whole, and the run comes back split but complete.
  QStringList printedWords;
  QString printedRun;
  for (const QString& line : lines) {
    if (line.startsWith("word")) {
      printedWords << line.split(' ', Qt::SkipEmptyParts);
    } else {
      printedRun += line;
    }
  }
  EXPECT_EQ(printedWords, words);
  EXPECT_EQ(printedRun, run);
}

TEST_F(PrintLayout, ATextOfSeveralPagesBreaksBetweenLinesWhereThePageIsFull) {
  QStringList text;
  for (int i = 1; i <= 200; ++i) text << QString("Line %1 of the text").arg(i, 3, 10, QChar('0'));
  edit.Model().SetText(text.join('\n'));

  const QString file = PrintToPdf();
  ASSERT_FALSE(file.isEmpty());
  const int pages = pdf::Pages(file);
  ASSERT_GE(pages, 3);
  EXPECT_EQ(pages, pageLines.size());

  // Each page carries the next lines in order, every line once; every page but the last is full:
  // its lines fit its height and one more would not.
  QPrinter probe(QPrinter::HighResolution);
  probe.setPageSize(QPageSize(QPageSize::A4));
  const QFontMetricsF fm(QFont(edit.font(), &probe));
  const qreal height = probe.pageRect(QPrinter::DevicePixel).height();
  const qreal lineHeight = fm.ascent() + fm.descent();
  QStringList all;
  for (int p = 1; p <= pages; ++p) {
    const QStringList lines = pdf::Lines(file, p);
    ASSERT_FALSE(lines.isEmpty()) << "page " << p;
    EXPECT_LE(lines.size() * lineHeight, height + 1) << "page " << p;
    if (p < pages) {
      EXPECT_GT((lines.size() + 1) * lineHeight, height) << "page " << p << " not full";
    }
    all << lines;
  }
  EXPECT_EQ(all, text);
}

TEST_F(PrintLayout, UsesTheViewsFontAndSize) {
  struct Case {
    const char* family;
    int points;
    const char* pdfName;
  };
  for (const Case& c : {Case{"DejaVu Serif", 14, "DejaVuSerif"}, Case{"DejaVu Sans Mono", 9, "DejaVuSansMono"}}) {
    SCOPED_TRACE(c.family);
    QFont font(c.family);
    font.setPointSize(c.points);
    edit.setFont(font);
    edit.Model().SetText(u"Dorian mode on D\nsecond row");
    const QString file = PrintToPdf(QString("%1.pdf").arg(c.pdfName));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(pdf::Fonts(file), QStringList{c.pdfName});
    // The line pitch on paper follows the point size: the second row's baseline is about one
    // line (ascent + descent of the font at that size) below the first.
    const QString bbox = pdf::Run("pdftotext", {"-bbox", file, "-"});
    QList<double> tops;
    for (const QString& l : bbox.split('\n'))
      if (l.contains("<word") && (l.contains(">Dorian<") || l.contains(">second<")))
        tops << l.section("yMin=\"", 1).section('"', 0, 0).toDouble();
    ASSERT_EQ(tops.size(), 2);
    QFont atPoints(font);
    atPoints.setPixelSize(c.points);
    const QFontMetricsF m(atPoints);
    EXPECT_NEAR(tops[1] - tops[0], m.ascent() + m.descent(), c.points * 0.15);
  }
}

TEST_F(PrintLayout, PageEdgeCases) {
  // An empty document prints one empty page.
  edit.Model().SetText(u"");
  QString file = PrintToPdf("empty.pdf");
  ASSERT_FALSE(file.isEmpty());
  EXPECT_EQ(pdf::Pages(file), 1);
  EXPECT_TRUE(pdf::Lines(file).isEmpty());

  QStringList text;
  for (int i = 1; i <= 200; ++i) text << QString("Row %1").arg(i, 3, 10, QChar('0'));
  edit.Model().SetText(text.join('\n'));

  // A page range prints just those pages.
  file = PrintToPdf("range.pdf", 1, 2, 2);
  ASSERT_FALSE(file.isEmpty());
  EXPECT_EQ(pdf::Pages(file), 1);
  ASSERT_GE(pageLines.size(), 3);
  EXPECT_EQ(pdf::Lines(file), pageLines[1]);

  // Copies a PDF file cannot ask for are drawn, collated.
  file = PrintToPdf("copies.pdf", 2);
  ASSERT_FALSE(file.isEmpty());
  const int pages = static_cast<int>(pageLines.size());
  ASSERT_EQ(pdf::Pages(file), 2 * pages);
  EXPECT_EQ(pdf::Lines(file, pages + 1), pdf::Lines(file, 1));

  // A range past the last page is said so, not printed as a blank sheet.
  EXPECT_TRUE(PrintToPdf("past.pdf", 1, 50, 60).isEmpty());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("nothing to print")) << messages[0].toStdString();
}

TEST_F(PrintLayout, AFileThatCannotBeWrittenIsReported) {
  edit.Model().SetText(u"text");
  EXPECT_TRUE(PrintToPdf("no/such/folder/out.pdf").isEmpty());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("could not be written")) << messages[0].toStdString();
  EXPECT_TRUE(lastJobFailed);

  // The file's name is outside text: a line break in it is the name's own, which standard
  // error writes escaped on the message's one line.
  messages.clear();
  quoted.clear();
  EXPECT_TRUE(PrintToPdf("no/such\nfolder/out.pdf").isEmpty());
  ASSERT_EQ(messages.size(), 1);
  ASSERT_EQ(quoted.size(), 1);
  EXPECT_TRUE(quoted[0].endsWith("no/such\nfolder/out.pdf")) << quoted[0].toStdString();
  EXPECT_TRUE(messages[0].contains(QString::fromUtf8(quoted[0]))) << messages[0].toStdString();
}

// This test's environment points the print client at a server that is not there.
TEST_F(PrintLayout, WithNoPrinterPrintingDirectlyFailsWithAMessage) {
  CPrinterSettings settings;
  CPrintInfo info;
  info.m_bDirect = TRUE;
  EXPECT_FALSE(CPrintJob::PreparePrinting(&info, settings, nullptr));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("No printer is installed.")) << messages[0].toStdString();
  EXPECT_TRUE(info.m_bFailed);

  // From the command line the same failure goes to standard error, with no box.
  ConsolePrompts console("tonvista");
  ScopedPrompts onConsole(console);
  testing::internal::CaptureStderr();
  CPrintInfo again;
  again.m_bDirect = TRUE;
  EXPECT_FALSE(CPrintJob::PreparePrinting(&again, settings, nullptr));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(err.rfind("tonvista: No printer is installed.", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(PrintLayout, ThePreviewStillHasPagesWithNoPrinter) {
  CPrinterSettings settings;
  CPrintInfo info;
  info.m_bPreview = TRUE;
  ASSERT_TRUE(CPrintJob::PreparePrinting(&info, settings, nullptr));
  ASSERT_NE(info.GetPrinter(), nullptr);
  EXPECT_FALSE(info.GetPrinter()->pageRect(QPrinter::DevicePixel).isEmpty());
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PrintLayout, CancellingThePrintDialogPrintsNothingAndChangesNothing) {
  CPrinterSettings settings;
  settings.m_strPrinterName = "";
  prompts.onPrintDialog = [](QPrintDialog& dialog) {
    // Whatever the user changed before cancelling stays in the dialog.
    dialog.printer()->setCopyCount(5);
    dialog.printer()->setPageOrientation(QPageLayout::Landscape);
    return false;
  };
  CPrintInfo info;
  EXPECT_FALSE(CPrintJob::PreparePrinting(&info, settings, nullptr));
  EXPECT_FALSE(settings.m_bOptionsChosen);
  EXPECT_EQ(settings.m_nCopies, 1);
  EXPECT_FALSE(settings.m_pageLayout.has_value());
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_FALSE(info.m_bFailed);

  // Accepted with a PDF file as the destination (all the dialog offers with no printer): prints.
  prompts.onPrintDialog = [this](QPrintDialog& dialog) {
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(dir.filePath("chosen.pdf"));
    return true;
  };
  CPrintInfo chosen;
  ASSERT_TRUE(CPrintJob::PreparePrinting(&chosen, settings, nullptr));
  edit.Model().SetText(u"printed via the dialog");
  LayoutView view(*this);
  ASSERT_TRUE(CPrintJob::Print(view, &chosen, "dialog"));
  EXPECT_EQ(pdf::Lines(dir.filePath("chosen.pdf")), QStringList{"printed via the dialog"});
}

}  // namespace
