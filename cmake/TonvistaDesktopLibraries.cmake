# The window program's libraries besides Qt. Each is required: a builder without its -dev
# package gets an error naming it, or switches the feature off and is told what goes with it.
# framework/ and keyboard/ link what is found here (a switched-off library is not looked for again).

# tonvista_require(OPTION PACKAGE DEV_PACKAGE WHAT_IS_LOST)
macro(tonvista_require option package dev_package lost)
  option(${option} "Build with ${package} (OFF: ${lost})" ON)
  if(${option})
    find_package(${package})
    if(NOT ${package}_FOUND)
      message(FATAL_ERROR "${package} not found: install ${dev_package}, or configure with -D${option}=OFF")
    endif()
  else()
    set(CMAKE_DISABLE_FIND_PACKAGE_${package} TRUE)
    message(WARNING "${option}=OFF: ${lost}")
  endif()
endmacro()

tonvista_require(TONVISTA_WITH_CUPS Cups libcups2-dev
  "tonvista cannot ask the print server whether a queue takes jobs; a job sent to a queue that refuses jobs is lost without a word")
tonvista_require(TONVISTA_WITH_X11 X11 libx11-dev
  "CAP, NUM and SCRL follow key presses only, not the keyboard's lock state; no end-to-end tests")
