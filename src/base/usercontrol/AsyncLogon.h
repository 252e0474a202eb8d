#pragma once

#include <quorvex/login.h>

#include <optional>

#include "base/usercontrol/LoginRecord.h"

namespace quorvex {

// Reserves a user ID and logs in on a pool thread. The callback is then called exactly once, also
// when a clean-up cancels the login before it began; once the last clean-up has begun, the login fails
// with ZAFO_ERR_NOT_INITIALIZED, and that clean-up returns only after the callback.
std::optional<int32_t> PostAsyncLogon(const LOGIN_RECORD& record, LOGIN_RESULT_CALLBACK callback,
                                      void* userValue);

}  // namespace quorvex
