/*
 * Turns runtime classes into a document and the frame that shows it, and undoes that work when a
 * step fails. OpenDocumentFile drives the rest: it offers to save the current document or creates
 * one, finds or builds its frame, loads the content, and only then runs the frame's initial
 * update. m_pOnlyDoc is the shared state: AddDocument and RemoveDocument keep it in step with the
 * document's pointer to its template, and the base class's loops reach it through the position
 * methods.
 */
#include "framework/docview/CDocTemplate.h"

#include "framework/core/AfxRes.h"
#include "framework/windows/CFrameWnd.h"
#include "framework/docview/CView.h"

const CRuntimeClass CDocTemplate::runtimeClass = MakeAbstractRuntimeClass<CDocTemplate, CCmdTarget>("CDocTemplate");
const CRuntimeClass* CDocTemplate::GetRuntimeClass() const { return &runtimeClass; }

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass, const Options& options)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass),
      m_strDocStrings(AfxLoadString(nIDResource)),
      m_options(options) {}

CDocTemplate::~CDocTemplate() = default;

// The index is the field's place in the loaded string, counted from 0: docName is 1, the second
// field, so the enum's order must match the resource.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
  return AfxExtractSubString(rString, m_strDocStrings, static_cast<int>(index));
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
  if (pDoc) pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
  if (pDoc && pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
  if (!m_pDocClass) return nullptr;
  CObject* object = m_pDocClass->CreateObject();
  auto* doc = dynamic_cast<CDocument*>(object);
  // A null object fails the cast too, and deleting null does nothing, so one branch covers both
  // failures.
  if (!doc) {
    delete object;
    return nullptr;
  }
  AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
  if (!m_pFrameClass) return nullptr;
  // Lives on the stack, so the pointer given to LoadFrame is good only until this method returns.
  CCreateContext context;
  context.m_pCurrentFrame = pOther;
  context.m_pCurrentDoc = pDoc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  CObject* object = m_pFrameClass->CreateObject();
  auto* frame = dynamic_cast<CFrameWnd*>(object);
  if (!frame) {
    delete object;
    return nullptr;
  }
  // A frame that fails to load has deleted itself.
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
  if (pFrame) pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified() {
  POSITION pos = GetFirstDocPosition();
  while (CDocument* doc = GetNextDoc(pos))
    if (!doc->SaveModified()) return FALSE;
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  POSITION pos = GetFirstDocPosition();
  while (CDocument* doc = GetNextDoc(pos)) {
    // Detached first, since OnCloseDocument may delete doc; the scan then restarts from what is
    // left rather than from an old position.
    RemoveDocument(doc);
    doc->OnCloseDocument();
    pos = GetFirstDocPosition();
  }
}

// ---- one document ------------------------------------------------------------------------------

const CRuntimeClass CSingleDocTemplate::runtimeClass =
    MakeAbstractRuntimeClass<CSingleDocTemplate, CDocTemplate>("CSingleDocTemplate");
const CRuntimeClass* CSingleDocTemplate::GetRuntimeClass() const { return &runtimeClass; }

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass,
                                       const Options& options)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass, options) {}

CSingleDocTemplate::~CSingleDocTemplate() {
  if (CDocument* doc = m_pOnlyDoc) {
    RemoveDocument(doc);
    delete doc;
  }
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc) {
  CDocTemplate::AddDocument(pDoc);
  m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
  CDocTemplate::RemoveDocument(pDoc);
  if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}

// The position is the document pointer itself, so null means there is none.
POSITION CSingleDocTemplate::GetFirstDocPosition() const { return m_pOnlyDoc ? m_pOnlyDoc : nullptr; }

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const {
  auto* doc = static_cast<CDocument*>(rPos);
  // Clearing the position makes the next call return null, which ends the caller's loop after one
  // document.
  rPos = nullptr;
  return doc;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) {
  if (!pDocument) return;
  CString name;
  if (GetDocString(name, docName) && !name.IsEmpty()) pDocument->SetTitle(name);
}

namespace {
// Null when no view sits in a CFrameWnd; OpenDocumentFile then builds a new frame for the document
// it already has.
CFrameWnd* FrameOf(CDocument* doc) {
  POSITION pos = doc->GetFirstViewPosition();
  while (CView* view = doc->GetNextView(pos))
    if (auto* frame = dynamic_cast<CFrameWnd*>(view->GetParentFrameWnd())) return frame;
  return nullptr;
}
}  // namespace

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible, CFrameWnd** ppNewFrame) {
  if (ppNewFrame) *ppNewFrame = nullptr;
  CDocument* doc = m_pOnlyDoc;
  CFrameWnd* frame = nullptr;
  bool docCreated = false;
  bool frameCreated = false;

  if (doc) {
    // The one document is reused: its unsaved text is the user's to keep or drop first.
    if (!doc->SaveModified()) return nullptr;
    frame = FrameOf(doc);
  } else {
    doc = CreateNewDocument();
    if (!doc) return nullptr;
    docCreated = true;
  }

  // Undoes only what this call made: a reused document survives even when its new frame is
  // destroyed.
  auto abandon = [&] {
    if (frameCreated && frame) frame->DestroyWindow();  // the view goes with it
    if (docCreated) {
      RemoveDocument(doc);
      delete doc;
    }
    return nullptr;
  };

  if (!frame) {
    frame = CreateNewFrame(doc, nullptr);
    if (!frame) return abandon();
    frameCreated = true;
  }

  // The frame is made before this point because loading resets the modified state of the
  // document's views, which must already be attached.
  if (!lpszPathName) {
    if (!doc->OnNewDocument()) return abandon();
    // Must follow OnNewDocument, which sets the title to "Untitled" and would overwrite this one.
    SetDefaultTitle(doc);
  } else {
    // On failure the reason has been shown and the document is as it was.
    if (!doc->OnOpenDocument(lpszPathName)) return abandon();
    // OnOpenDocument records only the disk path; setting the same path here makes the two equal,
    // which the document's check for outside changes requires.
    doc->SetPathName(lpszPathName);
  }

  if (frameCreated && ppNewFrame) *ppNewFrame = frame;
  InitialUpdateFrame(frame, doc, bMakeVisible);
  return doc;
}
