// The files of this folder pin the layout of the public records. They produce no code.
#pragma once

#include <cstddef>

namespace quorvex {

// The size or offset expected of a record that holds pointers.
constexpr size_t ByPointerWidth(size_t with32Bits, size_t with64Bits) {
    return sizeof(void*) == 4 ? with32Bits : with64Bits;
}

}  // namespace quorvex
