#pragma once

#include <quorvex/playback.h>

#include "support/DeviceTest.h"
#include "support/Expect.h"
#include "support/Recorder.h"
#include "support/TempFolder.h"

namespace quorvex::test {

inline constexpr uint32_t kByName = 0x30101;
inline constexpr uint32_t kByTime = 0x30102;

inline Wire FrameOf(uint32_t type, const Wire& payload = {}) {
    return Packet(Words({type}) + payload);
}

class VodTest : public DeviceTest {
protected:
    const ZAFO_DVR_TIME_WORDS from{2024, 5, 6, 7, 8, 9};
    const ZAFO_DVR_TIME_WORDS to{2024, 5, 6, 8, 0, 0};
    const Wire span = Words({2024, 5, 6, 7, 8, 9, 2024, 5, 6, 8, 0, 0});
    const Wire head = Pattern(40).U8(0, 'H');
    const Wire headFrame = FrameOf(19, Words({0, 60, 1500, 40}) + head);
    // A by-time start reply: 1000 bytes, and a head to come.
    const Wire spanReply = Wire(28).U32(0, 1000).U32(24, 40);
    TempFolder folder;
};

}  // namespace quorvex::test
