// Heads whose check depends on their version byte.
#pragma once

#include "base/wire/WireMap.h"

namespace quorvex {

// The version byte of a length head. A set writes 1.
inline uint8_t VersionOf(WireMap& wire) {
    uint8_t version = 1;
    wire.As<uint8_t>(2, version);
    return version;
}

// A length head whose length is only known, and so only checked, for version 1.
template <typename Record>
bool VersionOneHead(WireMap& wire, Record& record, const HeadRule& rule = {}) {
    return wire.LengthHead(record, VersionOf(wire) == 1 ? rule : kUncheckedHead);
}

}  // namespace quorvex
