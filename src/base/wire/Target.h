// What the record of a get holds before a map writes to it.
#pragma once

namespace quorvex {

// Most gets clear it. Some records keep what the device doesn't send as the caller left it, since
// callers fill those bytes themselves and read them back.
enum class Target { Cleared, AsCallerLeft };

}  // namespace quorvex
