// The status word of a device's reply, and the error that it stands for.
#pragma once

#include <cstdint>

namespace quorvex {

constexpr uint32_t kStatusNone = 0;
constexpr uint32_t kStatusOk = 1;
constexpr uint32_t kStatusWrongCredentials = 3;
constexpr uint32_t kStatusVersionMismatch = 6;
constexpr uint32_t kStatusLoginForgotten = 30;
// These two ask a login for another credential form, and are no error of their own.
constexpr uint32_t kStatusEncryptLogin = 39;
constexpr uint32_t kStatusChallenge = 100;

// False for the statuses that the device's table maps to no error: 0, and the two demands for another
// credential form.
bool HasErrorOfItsOwn(uint32_t status);

// Sets the last error from a status. A status without a code of its own becomes the error of that number;
// one that stands for no error gives the nearest error that a refusal has, never 0.
void ConvertCommandStatusToErrorCode(uint32_t status);

// The same, and tells whether the status reports success.
inline bool CheckDeviceStatus(uint32_t status) {
    ConvertCommandStatusToErrorCode(status);
    return status == kStatusOk;
}

}  // namespace quorvex
