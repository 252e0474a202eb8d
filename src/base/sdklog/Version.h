#pragma once

#include <cstdint>

namespace quorvex {

// Major, minor, revision and build, a byte each from the top.
constexpr uint32_t kSdkVersion = 0x04020533;

// As kSdkVersion, and logs the version the first time that it can.
uint32_t GetSDKVersion();

}  // namespace quorvex
