/*
 * Sets up a document and its view on a plain widget and answers their prompts from a script, so
 * tests run without a user. The constructor loads the string table first, and from then on message
 * boxes are logged and file name requests counted. The destructor frees the widget before the
 * document.
 */
#include "DocTestSupport.h"

#include <QFile>

#include "framework/core/AfxRes.h"
#include "res/TonvistaResources.h"

DocHarness::DocHarness() : m_frameWidget(new QWidget) {
  AfxSetResourceTable(&TonvistaResources());  // the layer's messages
  m_frame.Attach(m_frameWidget);
  m_frameWidget->resize(640, 480);
  m_doc = new CTonvistaDoc;
  m_view = new CTonvistaView;
  m_view->Create(m_frameWidget, AFX_WS_DEFAULT_VIEW, m_doc);
  m_view->GetWidget()->resize(640, 480);
  m_doc->OnNewDocument();
  m_prompts.onMessage = [this](const Prompts::Message& message) {
    m_messages.texts.push_back(message.text.toStdString());
    m_messages.types.push_back(AfxMessageType(message));
    // Once answers runs out the reply is IDOK: with {IDNO}, the first box gets IDNO and the second
    // IDOK.
    return PromptAnswer(m_messages.next < m_messages.answers.size() ? m_messages.answers[m_messages.next++] : IDOK);
  };
  m_prompts.onFileName = [this](Prompts::FileDialog, const QString&) -> std::optional<QString> {
    ++saveAsPrompts;
    if (saveAsAnswer.IsEmpty()) return std::nullopt;
    return QString::fromStdString(saveAsAnswer.str());
  };
}

DocHarness::~DocHarness() {
  AfxSetResourceTable(nullptr);
  delete m_frameWidget;  // the view goes with its widget
  delete m_doc;
}

TextEditView* DocHarness::edit() const { return m_view->GetEditCtrl(); }

QByteArray ReadFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  // A marker rather than empty bytes, so a missing file never compares equal to an empty one.
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
  return f.readAll();
}

void WriteFile(const std::string& path, const QByteArray& bytes) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write fixture " + path);
  }
}
