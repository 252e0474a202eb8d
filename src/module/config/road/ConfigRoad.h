// The road of one record, for the exports and for the library's own use.
#pragma once

#include <optional>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Returns the length to report to the caller.
std::optional<size_t> GetConfig(const Device& device, uint32_t command, int32_t channel, MutableBytes output);
bool SetConfig(const Device& device, uint32_t command, int32_t channel, Bytes input);

// For callers that don't hold the device yet.
std::optional<size_t> GetConfig(int32_t userId, uint32_t command, int32_t channel, MutableBytes output);
bool SetConfig(int32_t userId, uint32_t command, int32_t channel, Bytes input);

// `target` is a Device or a user ID.
template <typename Target, PlainRecord Record>
bool ReadConfig(const Target& target, uint32_t command, int32_t channel, Record& record) {
    return GetConfig(target, command, channel, MutableBytesOf(record)).has_value();
}

template <typename Target, PlainRecord Record>
bool WriteConfig(const Target& target, uint32_t command, int32_t channel, const Record& record) {
    return SetConfig(target, command, channel, BytesOf(record));
}

}  // namespace quorvex
