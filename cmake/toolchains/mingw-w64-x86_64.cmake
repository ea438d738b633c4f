# Cross-builds the Windows program for 64-bit Windows with Debian's MinGW-w64:
#   cmake -S . -B build-windows/x86_64 \
#     --toolchain cmake/toolchains/mingw-w64-x86_64.cmake
set(COIL_MINGW_TRIPLE x86_64-w64-mingw32)
set(COIL_MINGW_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
