// What a simulated device answers to the calls of a whole session: a live view's start, an armed link's
// alarm and the network record. Tests that run sessions end to end, rather than one call, share them.
#pragma once

#include "sim/device/Device.h"
#include "support/Wire.h"

namespace quorvex::test {

constexpr uint32_t kLiveView = 0x30000;
constexpr uint32_t kArm = 0x111020;
constexpr uint32_t kGetNetwork = 0x110000;
constexpr size_t kNetworkRecordSize = 492;
constexpr uint32_t kAlarmFrameType = 0x14;

// The start's answer: a stream head of 40 bytes, and the byte after it.
inline Wire LiveViewStart() {
    return Words({40}) + Pattern(40).U8(0, 'H') + Wire(1);
}

// An alarm packet: the frame's type word, then a 24-byte body whose first word is 3.
inline Wire AlarmFrame() {
    return Words({kAlarmFrameType}) + Wire(24).U32(0, 3);
}

inline void TeachNetworkRecord(sim::Device& device) {
    device.Reply(kGetNetwork, Wire(kNetworkRecordSize).U32(0, kNetworkRecordSize));
}

}  // namespace quorvex::test
