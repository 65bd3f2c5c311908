# The 32-bit Windows program: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
set(MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

# SSE2 arithmetic: every float and double is rounded to its own precision as
# on x86-64, never kept in the x87 unit's wider registers.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
