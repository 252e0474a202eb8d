#pragma once

#include <quorvex/version.h>

#include <cstdint>

namespace quorvex {

// Major, minor, revision and build, a byte each from the top, made from the project's version.
constexpr uint32_t kSdkVersion = QUORVEX_VERSION_NUMBER;

// As kSdkVersion, and logs the version the first time that it can.
uint32_t GetSDKVersion();

}  // namespace quorvex
