#pragma once

namespace quorvex {

// Supplied by each platform.
extern const char* const kDefaultLogFolder;

}  // namespace quorvex
