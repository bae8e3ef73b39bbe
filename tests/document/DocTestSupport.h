// A document with its view inside a stand-in frame, as the document template builds them, and
// helpers for files in a private temporary folder.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

#include "framework/dialogs/AfxFileDialog.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "AfxPrompts.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"

class TextEditView;

// A frame that counts caption refreshes.
class TestFrame : public CWnd {
 public:
  BOOL IsFrameWnd() const override { return TRUE; }
  void OnUpdateFrameTitle(BOOL) override { ++titleUpdates; }
  int titleUpdates = 0;
};

struct MessageLog {
  std::vector<std::string> texts;
  std::vector<UINT> types;
  std::vector<int> answers;  // given in order; IDOK / IDCANCEL / IDYES ... (default: IDOK)
  std::size_t next = 0;
};

class DocHarness {
 public:
  DocHarness();
  ~DocHarness();
  DocHarness(const DocHarness&) = delete;
  DocHarness& operator=(const DocHarness&) = delete;

  CTonvistaDoc* doc() const { return m_doc; }
  CTonvistaView* view() const { return m_view; }
  TextEditView* edit() const;
  TestFrame& frame() { return m_frame; }
  MessageLog& messages() { return m_messages; }
  // The Save As dialog answers with this name (empty: Cancel) and counts its uses.
  CString saveAsAnswer;
  int saveAsPrompts = 0;

  QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
  std::string P(const char* name) const { return Path(name).toStdString(); }
  const QTemporaryDir& dir() const { return m_dir; }

 private:
  ScriptedPrompts m_prompts;
  QTemporaryDir m_dir;
  QWidget* m_frameWidget;
  TestFrame m_frame;
  CTonvistaDoc* m_doc;
  CTonvistaView* m_view;
  MessageLog m_messages;
};

QByteArray ReadFile(const std::string& path);
void WriteFile(const std::string& path, const QByteArray& bytes);
