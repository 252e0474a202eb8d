#include "jorm/WindowMessage.h"

#include <windows.h>

namespace quorvex::os {

void PostToWindow(void* window, uint32_t message, uintptr_t first, intptr_t second) {
    PostMessageA(static_cast<HWND>(window), message, first, second);
}

}  // namespace quorvex::os
