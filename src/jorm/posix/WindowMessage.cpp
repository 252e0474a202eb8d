#include "jorm/WindowMessage.h"

namespace quorvex::os {

void PostToWindow(void*, uint32_t, uintptr_t, intptr_t) {}

}  // namespace quorvex::os
