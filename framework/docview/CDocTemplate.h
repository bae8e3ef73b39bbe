// Document templates: what ties a document class, a frame class and a view class to one
// resource id, and creates them. The single-document template keeps one document for the whole
// run and reuses it for every New and Open.
#pragma once

#include <QtGlobal>

#include "framework/core/CCmdTarget.h"
#include "framework/docview/CDocument.h"
#include "framework/core/CString.h"
#include "framework/windows/CLongOperation.h"

class CFrameWnd;

class CDocTemplate : public CCmdTarget {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

  // How the documents of this template are loaded and saved: how much a chunk of a load holds
  // at most (0: the usual), and when a long load or save shows its progress and how often the
  // window answers meanwhile. Tests make loads take many small steps that show at once.
  struct Options {
    qsizetype nLoadChunkBytes = 0;
    qsizetype nLoadChunkLines = 0;
    CLongOperation::Timings progress;
  };
  const Options& GetOptions() const { return m_options; }

  ~CDocTemplate() override;

  // A field of the template string (the string table entry of the resource id).
  virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

  virtual void AddDocument(CDocument* pDoc);
  virtual void RemoveDocument(CDocument* pDoc);
  virtual POSITION GetFirstDocPosition() const = 0;
  virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;

  // A document of the template's class, joined to the template; nullptr when it cannot be made.
  virtual CDocument* CreateNewDocument();
  // A frame of the template's class for pDoc, built from the resource id with a view of the
  // template's view class; nullptr when the frame's creation fails.
  virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
  virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

  // nullptr for a new document; otherwise the file to open. nullptr back on failure or when
  // the user cancelled the save prompt. *ppNewFrame (when given) is the frame made for the
  // document, or nullptr when an existing one shows it: the caller decides whether it becomes the
  // main window.
  virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE,
                                      CFrameWnd** ppNewFrame = nullptr) = 0;
  virtual void SetDefaultTitle(CDocument* pDocument) = 0;

  // Asks each modified document to save; FALSE when the user cancelled.
  virtual BOOL SaveAllModified();
  // Closes and deletes every document (their windows go with them).
  virtual void CloseAllDocuments(BOOL bEndSession);


 protected:
  CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
               const CRuntimeClass* pViewClass, const Options& options);

  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;
  Options m_options;
};

class CSingleDocTemplate : public CDocTemplate {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                     const CRuntimeClass* pViewClass, const Options& options = Options());
  ~CSingleDocTemplate() override;

  void AddDocument(CDocument* pDoc) override;
  void RemoveDocument(CDocument* pDoc) override;
  POSITION GetFirstDocPosition() const override;
  CDocument* GetNextDoc(POSITION& rPos) const override;
  CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE,
                              CFrameWnd** ppNewFrame = nullptr) override;
  void SetDefaultTitle(CDocument* pDocument) override;

  CDocument* GetOnlyDocument() const { return m_pOnlyDoc; }

 protected:
  CDocument* m_pOnlyDoc = nullptr;
};
