// The device version words at which the protocol changed. A word holds major and minor version in
// its two high bytes and the build date below them, so later firmware compares greater.
#pragma once

#include <cstdint>

namespace quorvex {

constexpr uint32_t kDeviceVersion30 = 0x0300209C;
constexpr uint32_t kDeviceVersion40 = 0x040028C1;
constexpr uint32_t kDeviceVersion41 = 0x04012E05;

// The protocol version that the library announces.
constexpr uint32_t kClientVersion = kDeviceVersion41;

}  // namespace quorvex
