// ZAFO_DVR_GetDeviceAbility, for the export and for the library's own use. The ability module defines it;
// it is declared here because record families ask it which shape a device's record has, and the ability
// module reads those families' records.
#pragma once

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Clears the last error on success, unless built-in tables stood in for the device's answer.
bool GetDeviceAbility(const Device& login, uint32_t type, Bytes input, MutableBytes output);

template <PlainRecord Record>
bool ReadAbility(const Device& login, uint32_t type, Record& record) {
    return GetDeviceAbility(login, type, {}, MutableBytesOf(record));
}

}  // namespace quorvex
