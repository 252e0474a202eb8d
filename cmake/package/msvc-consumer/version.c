/* Prints what examples/installed/first_program.c prints, without a C library. */
#include <quorvex/quorvex.h>

#define STANDARD_OUTPUT ((uint32_t)-11)
#define HEX_DIGITS 8

__declspec(dllimport) void* __stdcall GetStdHandle(uint32_t which);
__declspec(dllimport) int32_t
    __stdcall WriteFile(void* file, const void* data, uint32_t size, uint32_t* written, void* overlapped);
__declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(uint32_t status);

static void Write(const char* text, uint32_t size) {
    uint32_t written = 0;
    WriteFile(GetStdHandle(STANDARD_OUTPUT), text, size, &written, 0);
}

static int Run(void) {
    char line[] = "Quorvex 00000000\r\n";
    if (!ZAFO_DVR_Init()) return 1;
    uint32_t version = ZAFO_DVR_GetSDKBuildVersion();
    for (int i = HEX_DIGITS; i > 0; --i, version >>= 4) {
        line[sizeof "Quorvex " - 2 + i] = "0123456789abcdef"[version & 0xF];
    }
    Write(line, sizeof line - 1);
    return ZAFO_DVR_Cleanup() ? 0 : 1;
}

void __cdecl mainCRTStartup(void) {
    ExitProcess((uint32_t)Run());
}
