// tonvista's entry point.
#include "app/CTonvistaApp.h"
#include "res/TonvistaInfo.h"
#include "res/TonvistaResources.h"

// The one application object, made before main runs and destroyed after it returns.
CTonvistaApp theApp;

int main(int argc, char** argv) {
  AfxSetResourceTable(&TonvistaResources());
  AfxSetDesktopFileName(TONVISTA_APP_ID);
  return AfxWinMain(argc, argv);
}
