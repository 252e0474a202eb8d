// Tables of gets that each show one stretch of the caller's record.
#pragma once

#include <quorvex/config.h>

#include <span>

#include "support/DeviceTest.h"

namespace quorvex::test {

struct ReadCase {
    uint32_t command;
    uint32_t deviceCommand;
    Wire reply;
    size_t clientSize;
    size_t clientAt;
    Wire shown;         // host-order words as they lie on a little-endian machine
    bool sized = true;  // the record begins with its size
};

// Each get on channel 1, with the reply that the device is taught.
inline void ExpectReads(int32_t user, sim::Device& device, std::span<const ReadCase> cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.command);
        device.Reply(c.deviceCommand, c.reply);
        Wire record(c.clientSize);
        uint32_t returned = 0;
        ASSERT_OK(ZAFO_DVR_GetDVRConfig(user, c.command, 1, record.data(),
                                        static_cast<uint32_t>(record.size()), &returned));
        if (c.sized) {
            EXPECT_EQ(record.Slice(0, 4), Wire(4).LittleU32(0, c.clientSize));
        }
        EXPECT_EQ(record.Slice(c.clientAt, c.shown.size()), c.shown);
    }
}

}  // namespace quorvex::test
