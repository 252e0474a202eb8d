# What the two toolchain files share. The "-posix" compilers are those that have std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(triplet ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
find_program(mingw_compiler ${triplet}-g++-posix)
if(NOT mingw_compiler)
    string(REPLACE "_" "-" package_arch ${CMAKE_SYSTEM_PROCESSOR})
    message(FATAL_ERROR "MinGW-w64 for ${CMAKE_SYSTEM_PROCESSOR} is missing. On Debian: "
                        "apt-get install g++-mingw-w64-${package_arch}-posix libz-mingw-w64-dev, "
                        "or let ./dev build ${QUORVEX_WINDOWS_PRESET} install what the build needs.")
endif()
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
