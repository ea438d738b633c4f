# What both MinGW-w64 toolchains share; each arch's file sets
# COIL_MINGW_TRIPLE (and its own flags) and includes this one.
#
# The posix-thread compilers: their libstdc++ has std::thread and friends,
# which the win32-thread ones lack.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${COIL_MINGW_PROCESSOR})

set(CMAKE_C_COMPILER ${COIL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${COIL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${COIL_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${COIL_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${COIL_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP ${COIL_MINGW_TRIPLE}-strip CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${COIL_MINGW_TRIPLE}-objdump CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${COIL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the Windows programs under Wine. `wine` picks the 32- or 64-bit
# loader from the program itself.
find_program(COIL_WINE wine)
if(COIL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${COIL_WINE})
endif()

# Statically linked: libstdc++, libgcc and winpthread go into the .exe, so
# that it imports only DLLs that every Windows has. No PE timestamp, so that
# two builds of the same sources give the same bytes. The flags are the
# *_INIT ones, so a user's own CMAKE_*_FLAGS still add to them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
# The program shipped has no debug information: it is the size of the
# download, and nobody debugs a user's copy.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-s")

# -O2, as the native builds that run the same tests use: GCC 12's -O3 warns
# falsely of overlapping copies (-Wrestrict) in std::u16string's operator+
# in the tests, and buys this program nothing.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING
  "Flags used by the CXX compiler during RELEASE builds.")
