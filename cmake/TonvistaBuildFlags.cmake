# Debian's hardening flags for every program we build, and the path mapping that makes two builds
# of one commit, in two folders, give the same bytes.
#
# The flags come from dpkg-buildflags (hardening=+all unless DEB_BUILD_MAINT_OPTIONS says
# otherwise): stack protector, format checks, _FORTIFY_SOURCE, RELRO and BIND_NOW; PIE we ask
# CMake for. Its -g and -O levels are left to the build type.
option(TONVISTA_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # The binary folder may sit inside the source folder: its mapping comes last, which wins.
  add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
endif()

if(NOT TONVISTA_HARDENING)
  return()
endif()

find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS_PROGRAM)
  message(STATUS "dpkg-buildflags (dpkg-dev) not found: building without Debian's hardening flags")
  return()
endif()

set(_maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
if(_maint_options STREQUAL "")
  set(_maint_options "hardening=+all")
endif()

foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${_maint_options}"
                          ${DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
                  OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${_status})")
  endif()
  separate_arguments(_flags UNIX_COMMAND "${_flags}")
  # The build type owns debug info and optimisation; the prefix map is set above for both folders.
  list(FILTER _flags EXCLUDE REGEX "^-g|^-O|^-ffile-prefix-map=|^-fdebug-prefix-map=")
  set(_tonvista_${kind} ${_flags})
endforeach()

# _FORTIFY_SOURCE needs optimisation, and hides the string functions from AddressSanitizer.
set(_fortify ${_tonvista_CPPFLAGS})
list(FILTER _fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE")
list(FILTER _tonvista_CPPFLAGS EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
if(NOT TONVISTA_SANITIZE AND NOT TONVISTA_FUZZ)
  foreach(flag ${_fortify})
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
  endforeach()
endif()

add_compile_options(${_tonvista_CPPFLAGS} ${_tonvista_CXXFLAGS})
add_link_options(${_tonvista_LDFLAGS})

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(TONVISTA_SANITIZE OR TONVISTA_FUZZ)
  set(_fortify "")
else()
  list(TRANSFORM _fortify APPEND " (not in Debug builds)")
endif()
set(_shown ${_fortify} ${_tonvista_CPPFLAGS} ${_tonvista_CXXFLAGS} ${_tonvista_LDFLAGS} PIE)
list(JOIN _shown " " _shown)
message(STATUS "Hardening (${_maint_options}): ${_shown}")
