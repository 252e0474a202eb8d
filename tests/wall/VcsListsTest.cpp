#include <quorvex/config.h>
#include <quorvex/config/vcs.h>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using VcsLists = DeviceTest;

ZAFO_DVR_VCS_DEVICE_ID DeviceId(uint32_t number) {
    return {.dwSize = sizeof(ZAFO_DVR_VCS_DEVICE_ID), .dwField4 = number, .dwField36 = 36, .dwField40 = 40};
}

Wire DeviceIdOnWire(uint32_t number) {
    return Wire(104).U32(0, 104).U32(4, number).U32(36, 36).U32(40, 40);
}

TEST_F(VcsLists, SetsThatTakeNoRecordSendTheirConditions) {
    const ZAFO_DVR_VCS_DEVICE_ID ids[] = {DeviceId(7), DeviceId(8)};
    const Wire conditions = Words({2}) + DeviceIdOnWire(7) + DeviceIdOnWire(8);
    struct Case {
        uint32_t command, deviceCommand;
        Wire request;
    };
    // 1657 sends a zero word for each item, though it has no record.
    const Case cases[] = {
        {ZAFO_CFG_SET_1657, 0x30701, conditions + Wire(8)},
        {ZAFO_CFG_SET_1659, 0x1119CF, conditions},
    };
    for (const Case& c : cases) {
        device.Reply(c.deviceCommand, Words({1, 1}));
        uint32_t statuses[2] = {9, 9};
        ASSERT_OK(ZAFO_DVR_SetDeviceConfig(user, c.command, 2, ids, sizeof ids, statuses, nullptr, 0))
            << c.command;
        EXPECT_EQ(device.LastRequest(c.deviceCommand).body, c.request) << c.command;
        EXPECT_EQ(statuses[0], 0u);
        EXPECT_EQ(statuses[1], 0u);
    }

    ZAFO_DVR_VCS_DEVICE_ID wrong = DeviceId(7);
    wrong.dwSize = 103;
    EXPECT_FAILS(
        ZAFO_DVR_SetDeviceConfig(user, ZAFO_CFG_SET_1657, 1, &wrong, sizeof wrong, nullptr, nullptr, 0),
        ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(
        ZAFO_DVR_SetDeviceConfig(user, ZAFO_CFG_SET_1657, 2, ids, sizeof ids[0], nullptr, nullptr, 0),
        ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x30701), 1u);
}

// The items of this set follow their count directly; the caller's conditions are neither needed nor sent.
TEST_F(VcsLists, DisplayScreensFollowTheirCount) {
    const ZAFO_DVR_VCS_DISPLAY_SCREEN screens[] = {
        {.dwSize = 28, .wField4 = 0x0102, .byField6 = 3, .dwField8 = 4},
        {.dwSize = 28, .wField4 = 5, .byField6 = 6, .byField7 = 9, .dwField8 = 7},
    };
    device.Reply(0x1119B8, Words({1, 1}));
    uint32_t statuses[2] = {9, 9};
    ASSERT_OK(ZAFO_DVR_SetDeviceConfig(user, ZAFO_CFG_SET_VCS_DISPLAY_SCREEN, 2, nullptr, 0, statuses,
                                       screens, sizeof screens));
    EXPECT_EQ(device.LastRequest(0x1119B8).body, Words({2}) +
                                                     Wire(28).U32(0, 28).U16(4, 0x0102).U8(6, 3).U32(8, 4) +
                                                     Wire(28).U32(0, 28).U16(4, 5).U8(6, 6).U32(8, 7));
    EXPECT_EQ(statuses[1], 0u);
}

}  // namespace
}  // namespace quorvex::test
