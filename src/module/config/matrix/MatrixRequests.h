// What the requests of the matrix and video wall calls share.
#pragma once

#include "base/wire/DeviceRequest.h"

namespace quorvex {

constexpr CommandOptions kWait5s{.timeoutMs = 5000};
constexpr CommandOptions kWait15s{.timeoutMs = 15000};
constexpr CommandOptions kWait30s{.timeoutMs = 30000};
constexpr CommandOptions kWait60s{.timeoutMs = 60000};

// For a get that leaves the caller's record zero when it fails. Null passes through.
template <PlainRecord Record>
Record* Cleared(Record* record) {
    ZeroBytes(MutableBytesAt(record, sizeof(Record)));
    return record;
}

}  // namespace quorvex
