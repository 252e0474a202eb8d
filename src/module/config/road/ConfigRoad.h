// The road of one record, for the exports and for the library's own use.
#pragma once

#include <optional>

#include "base/bytes/Bytes.h"

namespace quorvex {

// Returns the length to report to the caller.
std::optional<size_t> GetConfig(int32_t userId, uint32_t command, int32_t channel, MutableBytes output);
bool SetConfig(int32_t userId, uint32_t command, int32_t channel, Bytes input);

template <PlainRecord Record>
bool ReadConfig(int32_t userId, uint32_t command, int32_t channel, Record& record) {
    return GetConfig(userId, command, channel, MutableBytesOf(record)).has_value();
}

template <PlainRecord Record>
bool WriteConfig(int32_t userId, uint32_t command, int32_t channel, const Record& record) {
    return SetConfig(userId, command, channel, BytesOf(record));
}

}  // namespace quorvex
