# Compiler and linker settings of the Windows builds.
foreach(kind IN ITEMS SHARED_LIBRARY SHARED_MODULE)
    set(CMAKE_${kind}_PREFIX "")
endforeach()

# Windows 7 and later.
add_compile_definitions(_WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN)
# No DLL of the compiler's is needed beside ours, and __stdcall names are exported without their "@N".
add_link_options(-static LINKER:--kill-at)
# MinGW frees a thread_local before it runs its destructor, so one that has a destructor must not link.
add_link_options(LINKER:--wrap=__cxa_thread_atexit)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # SSE rounds as the 64-bit targets do. Callers align the stack to 4 bytes only, where GCC would assume 16.
    # time_t stays 32-bit: the thread library's sleeps and timed waits read their time records with it, so a
    # 64-bit one made every sleep end at once. Calendar code uses the 64-bit functions by name instead.
    add_compile_options(-msse2 -mfpmath=sse -mincoming-stack-boundary=2)
else()
    # An unoptimised test has more sections than a plain object file can hold.
    add_compile_options(-Wa,-mbig-obj)
endif()

find_program(LLD_PROGRAM ld.lld)
if(LLD_PROGRAM AND CMAKE_CROSSCOMPILING)
    add_link_options("-B${CMAKE_CURRENT_LIST_DIR}/lld" -fno-use-linker-plugin)
endif()

if(CMAKE_CROSSCOMPILING)
    math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
    set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine" ${bits} "${PROJECT_BINARY_DIR}/wine")
    # One server for a whole run of CTest: without it each test would boot Wine anew.
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "\" \"" wine)
    file(WRITE "${PROJECT_BINARY_DIR}/CTestCustom.cmake"
         "set(CTEST_CUSTOM_PRE_TEST [[\"${wine}\" --start]])\n"
         "set(CTEST_CUSTOM_POST_TEST [[\"${wine}\" --stop]])\n")
endif()
