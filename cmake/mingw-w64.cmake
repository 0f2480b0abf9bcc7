# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, for std::thread).
# LOOTLINE_WINDOWS_PREFIX names the folder the Windows libraries were built into (./dev windows).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB x86_64-w64-mingw32-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT LOOTLINE_WINDOWS_PREFIX AND DEFINED ENV{LOOTLINE_WINDOWS_PREFIX})
  set(LOOTLINE_WINDOWS_PREFIX $ENV{LOOTLINE_WINDOWS_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LOOTLINE_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${LOOTLINE_WINDOWS_PREFIX})
set(CMAKE_PREFIX_PATH ${LOOTLINE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the Windows libraries' .pc files.
if(LOOTLINE_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${LOOTLINE_WINDOWS_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# The Windows OpenSSL is a static library; FindOpenSSL then adds the system libraries it needs.
set(OPENSSL_USE_STATIC_LIBS TRUE)
