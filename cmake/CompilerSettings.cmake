set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# One folder for all binaries: the library looks for its companions and templates beside itself.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(
    -Wall -Wextra -Wconversion -Wformat=2 -Wshadow
    $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>
    # Table rows name only the fields that differ from their defaults.
    -Wno-missing-field-initializers
    # Clang's -Wconversion includes this one and GCC's does not.
    -Wno-sign-conversion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # When it optimises, GCC 12 sees overlapping copies in sound std::string code (its bug 105329).
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
if(QUORVEX_WERROR)
    add_compile_options(-Werror)
endif()

if(NOT WIN32)
    # Every callback gate's pass reaches a thread-local record. In a shared library the general model makes
    # each reach a call into the dynamic loader; this one is an offset from the thread's pointer. A program
    # that loads the library later must then find room for its thread-locals (under a hundred bytes) in the
    # reserve the C library keeps for such modules; the loading test keeps them small.
    add_compile_options(-ftls-model=initial-exec)
endif()

if(QUORVEX_SANITIZE)
    add_compile_options(-fsanitize=${QUORVEX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUORVEX_SANITIZE})
endif()

# A command passes through some forty small functions in a dozen files; optimised across files, they cost
# it a third less.
if(NOT WIN32 AND NOT QUORVEX_SANITIZE)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT QUORVEX_IPO_SUPPORTED LANGUAGES C CXX)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ${QUORVEX_IPO_SUPPORTED})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Relative paths let every checkout on a machine share one cache, except for objects optimised at the
    # link: those keep the folder they were built in, and the link takes a type from another checkout's
    # object for a different one (-Wodr). Hashing the folder doesn't keep them apart, since ccache does that
    # only for builds with debug information, so there the paths stay whole.
    set(share_folders "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1)
    if(QUORVEX_IPO_SUPPORTED AND CMAKE_BUILD_TYPE STREQUAL "Release")
        set(share_folders CCACHE_BASEDIR=)
    endif()
    set(launcher env ${share_folders} CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros
        "${CCACHE_PROGRAM}")
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

find_program(MOLD_PROGRAM mold)
if(WIN32)
    include(windows/Settings)
elseif(MOLD_PROGRAM)
    # The build already runs a link on each core.
    add_link_options(-fuse-ld=mold LINKER:--no-threads)
endif()
