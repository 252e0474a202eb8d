#include "support/Wine.h"

#include <windows.h>

bool quorvex::test::UnderWine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}
