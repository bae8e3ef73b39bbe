# The window program's libraries besides Qt. Each is required: a builder without its -dev
# package gets an error naming it, or switches the feature off and is told what goes with it.
# app/platform links what is found here (a switched-off library is not looked for again).
option(TONVISTA_WITH_CUPS
       "Ask the print server whether a queue takes jobs (OFF: a job sent to a queue that refuses jobs is lost without a word)"
       ON)
option(TONVISTA_WITH_X11
       "Read the lock keys' state from the X server (OFF: CAP, NUM and SCRL follow key presses only, and the end-to-end tests are not built)"
       ON)

if(TONVISTA_WITH_CUPS)
  find_package(Cups)
  if(NOT Cups_FOUND)
    message(FATAL_ERROR "CUPS not found: install libcups2-dev, or configure with -DTONVISTA_WITH_CUPS=OFF")
  endif()
else()
  set(CMAKE_DISABLE_FIND_PACKAGE_Cups TRUE)
  message(WARNING "TONVISTA_WITH_CUPS=OFF: tonvista cannot tell a printer queue that refuses jobs; such a job is lost without a word")
endif()

if(TONVISTA_WITH_X11)
  find_package(X11)
  if(NOT X11_FOUND)
    message(FATAL_ERROR "X11 (Xlib) not found: install libx11-dev, or configure with -DTONVISTA_WITH_X11=OFF")
  endif()
else()
  set(CMAKE_DISABLE_FIND_PACKAGE_X11 TRUE)
  message(WARNING "TONVISTA_WITH_X11=OFF: CAP, NUM and SCRL follow key presses only, not the keyboard's lock state; no end-to-end tests")
endif()
