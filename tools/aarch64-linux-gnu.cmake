# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Orvane for arm64 with Debian's cross compiler (crossbuild-essential-arm64) against the
# arm64 libraries that multiarch installs beside the machine's own (libpng-dev:arm64 and so on):
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=tools/aarch64-linux-gnu.cmake
# The programs it builds run here under qemu-user (tools/arm64.sh).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Multiarch keeps the arm64 libraries in /usr/lib/aarch64-linux-gnu, under the root "/", and the
# headers shared in /usr/include: the root path needs "/" as well as the cross compiler's own
# root. Programs (the build's tools) are the machine's own; libraries only arm64 ones.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads the arm64 libraries' files, never the machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# ctest in this build runs the test programs, and lists their tests, through qemu. Without -L they
# load the arm64 system's loader and libraries that multiarch installs (libc6:arm64 and the rest):
# the cross compiler's folder holds an older loader than that C library, and the two together hang.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
