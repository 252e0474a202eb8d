// The simulated device and its byte helpers, under the names that tests use.
#pragma once

#include "sim/device/Device.h"
#include "support/Hex.h"

namespace quorvex::test {

using namespace std::chrono_literals;

using sim::kPatience;
using sim::Packet;
using sim::Pattern;
using sim::Text;
using sim::Wire;
using sim::Words;

// A public record's own bytes, to compare whole records and see where they differ.
template <typename Record>
Wire WireOf(const Record& record) {
    return Wire(&record, sizeof record);
}

}  // namespace quorvex::test
