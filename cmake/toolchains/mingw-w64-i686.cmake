# Cross-builds the Windows program for 32-bit Windows with Debian's MinGW-w64:
#   cmake -S . -B build-windows/i686 \
#     --toolchain cmake/toolchains/mingw-w64-i686.cmake
set(COIL_MINGW_TRIPLE i686-w64-mingw32)
set(COIL_MINGW_PROCESSOR X86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# The x87 unit that i686 GCC uses by default keeps intermediates in 80 bits,
# which changes last digits and subnormal results; SSE2 rounds every step to
# a double as x86-64 does, so both programs compute the same bits. Every
# Windows since 8 requires SSE2.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
