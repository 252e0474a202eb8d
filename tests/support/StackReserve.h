#pragma once

#include <cstddef>

namespace quorvex::test {

// The address space that the calling thread's stack holds, guard pages included.
size_t StackReserveOfThisThread();

// False where the C library may give a thread a larger stack that an ended one left, as glibc does.
bool StackReserveIsExact();

}  // namespace quorvex::test
