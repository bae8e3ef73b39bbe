// What the windows ask of the program that runs them: the last stop of the command route, how
// the main window is first shown, which frame is the main window, the settings a main window
// keeps its size and place in, and whether the command line placed it instead. (The program's
// name, for captions, is AfxGetAppName's.)
//
// The application (CWinApp, above this layer) is the host: it is one for as long as it lives,
// and Get() gives it. Windows made without one (a test of the windows alone) do without.
#pragma once

#include "framework/core/AfxTypes.h"

class CCmdTarget;
class CWnd;
class ProfileFile;

class CWindowHost {
 public:
  // The host of this run, or nullptr.
  static CWindowHost* Get();

  // After the active view, its document and the frame: who handles a command next.
  virtual CCmdTarget* GetCommandTarget() = 0;
  // How frames are first shown (SW_HIDE while the command line prints).
  virtual int GetCmdShow() const = 0;
  // The main window: the frame whose end ends the program.
  virtual CWnd* GetMainWnd() const = 0;
  virtual void SetMainWnd(CWnd* pWnd) = 0;
  // The program's settings (where the main window's size and place are kept), or nullptr when it
  // keeps none.
  virtual ProfileFile* GetSettings() = 0;
  // Whether the command line gave the main window its size and place (Qt's -qwindowgeometry, or
  // -geometry on X11): a place for this run alone, so the kept one is neither given back nor
  // replaced.
  virtual BOOL IsWindowPlacedByCommandLine() = 0;

 protected:
  CWindowHost();
  ~CWindowHost();
  CWindowHost(const CWindowHost&) = delete;
  CWindowHost& operator=(const CWindowHost&) = delete;
};
