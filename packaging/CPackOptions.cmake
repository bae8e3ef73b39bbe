# Read by cpack each time it runs, so the time stamps it writes are those of the commit being
# packaged, whenever the build tree was configured: two builds of one commit give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_TONVISTA_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE _epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE _status ERROR_QUIET)
  if(_status EQUAL 0 AND _epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${_epoch})
  else()
    message(STATUS "Not a git checkout: the packages carry today's time stamps (set SOURCE_DATE_EPOCH to fix them)")
  endif()
endif()

# Each package's description starts with a summary of its own.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
