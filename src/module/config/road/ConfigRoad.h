// The road of one record, for the exports and for the library's own use.
#pragma once

#include <optional>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Returns the length to report to the caller.
std::optional<size_t> GetConfig(const Device& device, uint32_t command, int32_t channel, MutableBytes output);
bool SetConfig(const Device& device, uint32_t command, int32_t channel, Bytes input);

template <PlainRecord Record>
bool ReadConfig(const Device& device, uint32_t command, int32_t channel, Record& record) {
    return GetConfig(device, command, channel, MutableBytesOf(record)).has_value();
}

template <PlainRecord Record>
bool WriteConfig(const Device& device, uint32_t command, int32_t channel, const Record& record) {
    return SetConfig(device, command, channel, BytesOf(record));
}

}  // namespace quorvex
