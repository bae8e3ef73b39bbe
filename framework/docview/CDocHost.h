// What documents and views ask of the program that runs them: the recent-file list a document's
// new path goes to, the printer print jobs go to, and the settings the print preview keeps its
// page count in.
//
// The application (CWinApp, above this layer) is the host: it is one for as long as it lives,
// and Get() gives it. Documents and views made without one (tests of this layer alone) do
// without: no recent-file list, a printer setting of their own.
#pragma once

#include "framework/core/AfxTypes.h"

class CPrinterSettings;

class CDocHost {
 public:
  // The host of this run, or nullptr.
  static CDocHost* Get();

  virtual void AddToRecentFileList(LPCTSTR lpszPathName) = 0;
  // The printer and its options, as Print Setup or the last print dialog left them.
  virtual CPrinterSettings& GetPrinterSettings() = 0;
  virtual int GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) = 0;
  virtual BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) = 0;

 protected:
  CDocHost();
  ~CDocHost();
  CDocHost(const CDocHost&) = delete;
  CDocHost& operator=(const CDocHost&) = delete;
};
