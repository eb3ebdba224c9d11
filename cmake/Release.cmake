# What a release takes from project(): the version, written nowhere else, and
# the time of the source, so that two builds of one commit give the same bytes.
#
# The time is SOURCE_DATE_EPOCH when the environment sets it, else the time of
# the last commit; it dates the package's changelog entry, the AppStream
# release and the manual pages, and CMake's own time stamps follow it.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TOVREL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE TOVREL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_status ERROR_QUIET)
    if(NOT git_status EQUAL 0)
      set(TOVREL_SOURCE_DATE_EPOCH "")
    endif()
  endif()
  if(NOT TOVREL_SOURCE_DATE_EPOCH)
    string(TIMESTAMP TOVREL_SOURCE_DATE_EPOCH "%s" UTC)
    message(STATUS "No SOURCE_DATE_EPOCH and no git history: dating this build now, so it will not repeat byte for byte")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${TOVREL_SOURCE_DATE_EPOCH})
endif()
if(NOT TOVREL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be seconds since 1970, not '${TOVREL_SOURCE_DATE_EPOCH}'")
endif()
string(TIMESTAMP TOVREL_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP TOVREL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

# The four numbers of a Windows version resource; project() may give fewer.
set(TOVREL_VERSION_NUMBERS)
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND TOVREL_VERSION_NUMBERS 0)
  else()
    list(APPEND TOVREL_VERSION_NUMBERS ${PROJECT_VERSION_${part}})
  endif()
endforeach()
string(REPLACE ";" "," TOVREL_VERSION_COMMAS "${TOVREL_VERSION_NUMBERS}")

# The copyright line of LICENSE, for the places that repeat it.
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE TOVREL_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT TOVREL_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no line starting 'Copyright '")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/TovrelVersion.h.in ${TOVREL_GENERATED}/TovrelVersion.h @ONLY)

# No build folder in a binary: file names in debug information, __FILE__ and
# the like are written relative to the source tree. Where a name lies under
# both, the later option (the build folder) wins.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}/=build/)
if(WIN32)
  # A PE header otherwise carries the time of linking.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
