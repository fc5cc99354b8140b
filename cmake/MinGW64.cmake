# Windows x86-64 programs from Debian's MinGW-w64 (the -posix compilers, whose libstdc++ has
# std::thread), linked statically, without Qt, so that they need nothing beyond Windows' own DLLs.
# Tests run under Wine; `make windows-test` makes its prefix first.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The editor's build names the Qt that scripts/windows-qt.sh made (TESSLAR_QT_WINDOWS): Qt's
# packages are found there, and the programs share the C++ runtime DLLs that Qt's DLLs import,
# so that one runtime serves both.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TESSLAR_QT_WINDOWS)
if(TESSLAR_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TESSLAR_QT_WINDOWS})
else()
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

# Debian keeps wine64 off PATH.
find_program(TESSLAR_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TESSLAR_WINE64})
