/* Loads the shared library into a running program, starts it, calls it and cleans it up. It stays loaded:
 * objects that it makes once for the process's life are let go only at the process's end.
 * The library's thread-locals are of the initial-exec kind, so they must fit the reserve that the C library
 * keeps for modules loaded later, which every such module of the host shares. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <quorvex/quorvex.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* Half of the smallest reserve that the C library keeps by default, so that other modules find room too. */
enum { kMostThreadLocalBytes = 256 };

typedef __typeof__(ZAFO_DVR_Init)* InitCall;
typedef __typeof__(ZAFO_DVR_Cleanup)* CleanupCall;
typedef __typeof__(ZAFO_DVR_TestDVRAlive)* TestAliveCall;
typedef __typeof__(ZAFO_DVR_GetLastError)* LastErrorCall;

static int Fail(const char* what) {
    fprintf(stderr, "%s\n", what);
    return EXIT_FAILURE;
}

struct ModuleSearch {
    uintptr_t base;
    size_t threadLocalBytes;
    int found;
};

/* A shared library's first segment lies at its address 0, so its load bias is the base that dladdr gives. */
static int NoteThreadLocals(struct dl_phdr_info* module, size_t size, void* data) {
    (void)size;
    struct ModuleSearch* search = data;
    if (module->dlpi_addr != search->base) return 0;
    search->found = 1;
    for (size_t i = 0; i < module->dlpi_phnum; ++i) {
        if (module->dlpi_phdr[i].p_type == PT_TLS) search->threadLocalBytes = module->dlpi_phdr[i].p_memsz;
    }
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 2) return Fail("usage: loaded_later LIBRARY");
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) return Fail(dlerror());

    InitCall init = (InitCall)dlsym(library, "ZAFO_DVR_Init");
    CleanupCall cleanup = (CleanupCall)dlsym(library, "ZAFO_DVR_Cleanup");
    TestAliveCall testAlive = (TestAliveCall)dlsym(library, "ZAFO_DVR_TestDVRAlive");
    LastErrorCall lastError = (LastErrorCall)dlsym(library, "ZAFO_DVR_GetLastError");
    if (!init || !cleanup || !testAlive || !lastError) return Fail("an export is missing");

    Dl_info where;
    if (!dladdr((void*)init, &where)) return Fail("the library's base is unknown");
    struct ModuleSearch search = {.base = (uintptr_t)where.dli_fbase};
    dl_iterate_phdr(NoteThreadLocals, &search);
    if (!search.found) return Fail("the library is not among the loaded modules");
    if (search.threadLocalBytes > kMostThreadLocalBytes) {
        fprintf(stderr, "the library's thread-locals take %zu bytes, more than %d\n", search.threadLocalBytes,
                (int)kMostThreadLocalBytes);
        return EXIT_FAILURE;
    }

    /* The workers start here, and the failed call's error is kept for this thread. */
    if (!init()) return Fail("ZAFO_DVR_Init failed");
    if (testAlive(-1)) return Fail("a command on no login succeeded");
    if (lastError() == 0) return Fail("the failed command left no error for this thread");
    if (!cleanup()) return Fail("ZAFO_DVR_Cleanup failed");
    return EXIT_SUCCESS;
}
