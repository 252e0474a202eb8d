// Configuration calls on a control system's records, which the tests read at their documented offsets.
#pragma once

#include <quorvex/config.h>

#include "support/DeviceTest.h"

namespace quorvex::test {

class VcsTest : public DeviceTest {
protected:
    // A record that the device filled, over bytes that were 0xEE.
    Wire Get(uint32_t command, size_t size) {
        Wire record(size, 0xEE);
        uint32_t returned = 0;
        EXPECT_OK(ZAFO_DVR_GetDVRConfig(user, command, 1, record.data(), record.Size32(), &returned))
            << command;
        return record;
    }
    ZAFO_BOOL Set(uint32_t command, const Wire& record) {
        return ZAFO_DVR_SetDVRConfig(user, command, 1, record.data(), record.Size32());
    }
};

}  // namespace quorvex::test
