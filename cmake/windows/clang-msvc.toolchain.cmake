# Builds as Microsoft's compiler and linker would, with clang for the msvc target and lld-link, and without
# Microsoft's C library: QUORVEX_MSVC_PROCESSOR is i686 or x86_64.
set(CMAKE_SYSTEM_NAME Windows)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVEX_MSVC_PROCESSOR)
set(CMAKE_SYSTEM_PROCESSOR ${QUORVEX_MSVC_PROCESSOR})
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET ${QUORVEX_MSVC_PROCESSOR}-pc-windows-msvc)
set(CMAKE_C_FLAGS_INIT -ffreestanding)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld-link -Xlinker /nodefaultlib")
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "")
# With no C library to link, the compiler's check stops at an object.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
