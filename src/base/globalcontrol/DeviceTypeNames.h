#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// The model name to show for a device that reports none. It fits a 24-byte field with its terminator.
std::string GetDeviceTypeName(uint32_t code);

}  // namespace quorvex
