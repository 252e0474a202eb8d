// ZAFO_DVR_GetDeviceAbility, for the export and for the library's own use.
#pragma once

#include "base/bytes/Bytes.h"

namespace quorvex {

// Clears the last error on success, unless built-in tables stood in for the device's answer.
bool GetDeviceAbility(int32_t userId, uint32_t type, Bytes input, MutableBytes output);

template <PlainRecord Record>
bool ReadAbility(int32_t userId, uint32_t type, Record& record) {
    return GetDeviceAbility(userId, type, {}, MutableBytesOf(record));
}

}  // namespace quorvex
