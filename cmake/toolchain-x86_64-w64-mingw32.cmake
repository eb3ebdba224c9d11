# The same build for 64-bit Windows. Only for running the tests under Wine on
# machines that cannot execute 32-bit code; the program we ship is 32-bit.
set(TOVREL_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-i686-w64-mingw32.cmake)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
