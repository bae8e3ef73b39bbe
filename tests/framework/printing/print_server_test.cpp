// The printer checks and print jobs against a real print server: run by print-server.sh, which
// starts a private CUPS server with no queue; each test sets up the queues it needs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "framework/dialogs/AfxMessageBox.h"
#include "AfxPrompts.h"
#include "framework/printing/CDC.h"
#include "framework/printing/CPrintInfo.h"
#include "framework/printing/CPrintJob.h"
#include "framework/printing/CPrinterSettings.h"
#include "framework/docview/CView.h"
#include "PdfReader.h"

namespace {

int argc = 1;
char arg0[] = "print_server_test";
char* argv[] = {arg0, nullptr};

QString Shell(const QString& script, int* status = nullptr) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TONVISTA_PRINT_SOURCE", "1");
  p.setProcessEnvironment(env);
  p.start("bash", {"-c", "source \"$TONVISTA_PRINT_HELPERS\" && " + script});
  p.waitForFinished(60000);
  if (status) *status = p.exitCode();
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError()).trimmed();
}

class PrintServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
  }
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("TONVISTA_PRINT_HELPERS")) << "run me through print-server.sh";
    // Start each test from a server with no queue.
    Shell("for q in $(lpstat -p 2>/dev/null | awk '/^printer/{print $2}'); do lpadmin -x \"$q\"; done");
    prompts.onMessage = [this](const Prompts::Message& message) {
      messages << QString::fromUtf8(message.text);
      quoted << message.quoted;
      return Prompts::Answer::Ok;
    };
  }
  void AddQueue(const QString& name, bool isDefault) {
    int status = 0;
    const QString out = Shell(QString("add_pdf_queue %1 %2").arg(name, isDefault ? "default" : ""), &status);
    ASSERT_EQ(status, 0) << out.toStdString();
  }
  // Prints `text` as the edit view does (one line per paragraph) with no dialog; true on success.
  bool PrintDirect(CPrinterSettings& settings, const QString& text, const QString& docName) {
    CPrintInfo info;
    info.m_bDirect = TRUE;
    if (!CPrintJob::PreparePrinting(&info, settings, nullptr)) return false;
    struct OnePageView : CView {
      const QString& text;
      explicit OnePageView(const QString& t) : text(t) {}
      void OnDraw(CDC*) override {}
      void OnBeginPrinting(CDC*, CPrintInfo* pInfo) override { pInfo->SetMaxPage(1); }
      void OnPrint(CDC* dc, CPrintInfo* pInfo) override {
        dc->GetPainter()->drawText(pInfo->m_rectDraw, Qt::AlignLeft | Qt::AlignTop, text);
      }
    } view(text);
    return CPrintJob::Print(view, &info, docName);
  }
  QString Printed(const QString& queue) {
    int status = 0;
    const QString out = Shell("wait_job_pdf " + queue, &status);
    return status == 0 ? out : QString();
  }

  ScriptedPrompts prompts;
  QStringList messages;
  QList<QByteArray> quoted;  // the outside text the messages quote
};

TEST_F(PrintServer, ThePrinterChecksSayWhatIsWrong) {
  CPrinterSettings settings;
  CString error;
  struct Step {
    const char* setup;      // shell run before checking
    const char* printer;    // the settings' printer ("" for the default)
    const char* expected;   // the resolved printer, or the start of the message
    bool ok;
  };
  const Step steps[] = {
      {"true", "", "No printer is installed.", false},
      {"add_pdf_queue Other", "", "No default printer is set.", false},
      {"add_pdf_queue PDF default", "", "PDF", true},
      {"true", "Other", "Other", true},
      {"true", "Gone", "The printer \"Gone\" is not installed.", false},
      {"cupsreject PDF", "", "The printer \"PDF\" is not accepting print jobs.", false},
      {"cupsaccept PDF", "", "PDF", true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.setup) + " / " + s.printer);
    int status = 0;
    const QString out = Shell(s.setup, &status);
    ASSERT_EQ(status, 0) << out.toStdString();
    settings.m_strPrinterName = s.printer;
    const QString name = settings.ResolvePrinter(error);
    if (s.ok) {
      EXPECT_EQ(name, s.expected);
      EXPECT_TRUE(error.IsEmpty()) << error.str();
    } else {
      EXPECT_TRUE(name.isEmpty());
      EXPECT_EQ(error.str().rfind(s.expected, 0), 0u) << error.str();
    }
  }
}

// A printer named on the command line is outside text: a line break in its name is the name's
// own, which standard error writes escaped on the message's one line.
TEST_F(PrintServer, APrinterThatIsNotThereIsNamedAsQuotedText) {
  AddQueue("PDF", true);
  CPrinterSettings settings;
  settings.m_strPrinterName = "Gone\nAway";
  EXPECT_FALSE(PrintDirect(settings, "text", "gone"));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("The printer \"Gone\nAway\" is not installed.")) << messages[0].toStdString();
  EXPECT_EQ(quoted, QList<QByteArray>{"Gone\nAway"});
}

TEST_F(PrintServer, PrintsToTheDefaultQueueAndRefusesAQueueThatRejectsJobs) {
  AddQueue("PDF", true);
  CPrinterSettings settings;
  ASSERT_TRUE(PrintDirect(settings, "Mixolydian on G\nsecond line", "direct")) << messages.join('|').toStdString();
  const QString pdfFile = Printed("PDF");
  ASSERT_FALSE(pdfFile.isEmpty());
  EXPECT_TRUE(pdfFile.endsWith(".pdf"));
  EXPECT_EQ(pdf::Lines(pdfFile), (QStringList{"Mixolydian on G", "second line"}));

  // A queue that refuses jobs would lose this one without a word: told instead.
  Shell("cupsreject PDF");
  EXPECT_FALSE(PrintDirect(settings, "lost?", "rejected"));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("not accepting print jobs")) << messages[0].toStdString();
}

TEST_F(PrintServer, PrintSetupPicksThePrinterOfLaterJobsAndCancelChangesNothing) {
  AddQueue("PDF", true);
  AddQueue("Second", false);
  CPrinterSettings settings;

  prompts.onPrintDialog = [](QPrintDialog& dialog) {
    EXPECT_EQ(dialog.printer()->printerName(), "PDF");  // starts from the default
    dialog.printer()->setPrinterName("Second");
    return false;
  };
  EXPECT_FALSE(CPrintJob::PrintSetup(settings, nullptr));
  EXPECT_TRUE(settings.m_strPrinterName.isEmpty());

  prompts.onPrintDialog = [](QPrintDialog& dialog) {
    dialog.printer()->setPrinterName("Second");
    dialog.printer()->setPageOrientation(QPageLayout::Landscape);
    return true;
  };
  ASSERT_TRUE(CPrintJob::PrintSetup(settings, nullptr));
  EXPECT_EQ(settings.m_strPrinterName, "Second");

  ASSERT_TRUE(PrintDirect(settings, "to the second queue", "setup"));
  const QString pdfFile = Printed("Second");
  ASSERT_FALSE(pdfFile.isEmpty());
  EXPECT_EQ(pdf::Lines(pdfFile), QStringList{"to the second queue"});
  // The options came along: the job's pages are landscape (the PDF printer then turns them
  // to fit its portrait paper, so look at the job as sent).
  const QString sent = Shell("job_document Second");
  const QString info = pdf::Run("pdfinfo", {sent});
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595"))) << info.toStdString();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

}  // namespace
