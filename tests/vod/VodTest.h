#pragma once

#include <quorvex/playback.h>

#include "support/DeviceTest.h"
#include "support/Expect.h"
#include "support/Recorder.h"
#include "support/TempFolder.h"

namespace quorvex::test {

inline Wire FrameOf(uint32_t type, const Wire& payload = {}) {
    return Packet(Words({type}) + payload);
}

class VodTest : public DeviceTest {
protected:
    const ZAFO_DVR_TIME_WORDS from{2024, 5, 6, 7, 8, 9};
    const ZAFO_DVR_TIME_WORDS to{2024, 5, 6, 8, 0, 0};
    const Wire span = Words({2024, 5, 6, 7, 8, 9, 2024, 5, 6, 8, 0, 0});
    TempFolder folder;
};

}  // namespace quorvex::test
