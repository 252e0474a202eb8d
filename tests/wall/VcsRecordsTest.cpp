#include <quorvex/config.h>
#include <quorvex/config/vcs.h>

#include <string_view>

#include "wall/VcsTest.h"

namespace quorvex::test {
namespace {

using VcsRecords = VcsTest;

TEST_F(VcsRecords, OutputAlwaysCarriesItsInnerSize) {
    const Wire wire = Wire(88)
                          .U32(0, 88)
                          .Put(4, Hex("0102"))
                          .U16(6, 0x0304)
                          .Put(8, Hex("05060708"))
                          .U32(12, 99)
                          .Put(16, Hex("090A0B0C"))
                          .U32(20, 0x0D0E0F10)
                          .Text(24, "rest");
    device.Reply(0x1119AB, wire);
    const Wire record = Get(ZAFO_CFG_GET_VCS_OUTPUT, 88);
    EXPECT_EQ(record,
              Wire(wire).LittleU32(0, 88).LittleU16(6, 0x0304).LittleU32(12, 52).LittleU32(20, 0x0D0E0F10));
    device.Reply(0x1119AA);
    ASSERT_OK(Set(ZAFO_CFG_SET_VCS_OUTPUT, Wire(record).LittleU32(12, 7)));
    EXPECT_EQ(device.LastRequest(0x1119AA).body, Words({1}) + Wire(wire).U32(12, 52));
}

TEST_F(VcsRecords, DeviceConfigurationLinksByItsMode) {
    const Wire common = Wire(176)
                            .U32(0, 176)
                            .U8(4, 1)
                            .Put(6, Hex("060708090A0B"))
                            .Text(12, "name")
                            .Put(44, Hex("0102030405060708 090A0B0C0D0E0F10"))
                            .Text(60, "sixty")
                            .Text(144, "tail");
    struct Case {
        uint8_t mode;
        Wire link;  // device bytes from 92
        size_t textAt;
        const char* text;
    };
    const Case cases[] = {
        {0, Wire(24).Put(0, Hex("1112")).Text(12, "local"), 224, "local"},
        {1, Wire(26).Put(0, Hex("0302010A")).U16(24, 8000), 92, "10.1.2.3"},
    };
    for (const Case& c : cases) {
        const Wire wire = Wire(common).U8(5, c.mode).Put(92, c.link);
        device.Reply(0x1119A0, wire);
        const Wire record = Get(ZAFO_CFG_GET_VCS_DEVICE, 296);
        EXPECT_EQ(device.LastRequest(0x1119A0).body, Words({1}));
        EXPECT_EQ(record.Slice(4, 8), Wire(common).U8(5, c.mode).Slice(4, 8));
        EXPECT_EQ(record.TextAt(12), "name");
        EXPECT_EQ(record.Slice(44, 16), common.Slice(44, 16));
        EXPECT_EQ(record.TextAt(60), "sixty");
        EXPECT_EQ(record.TextAt(264), "tail");
        EXPECT_EQ(record.TextAt(c.textAt), c.text);
        if (c.mode == 1) {
            EXPECT_EQ(record.LittleU16At(236), 8000);
        } else {
            EXPECT_EQ(record.Slice(92, 2), Hex("1112"));
        }
        device.Reply(0x1119A1);
        ASSERT_OK(Set(ZAFO_CFG_SET_VCS_DEVICE, record));
        EXPECT_EQ(device.LastRequest(0x1119A1).body, Words({1}) + wire);
    }
}

TEST_F(VcsRecords, PlanCarriesOnlyTheAreaOfItsType) {
    Wire plan = Wire(1608, 0xEE).LittleU32(0, 1608).U8(4, 1).U8(5, 3).Put(8, Wire(32).Text(0, "plan"));
    plan.LittleU32(132, 5);
    for (size_t i = 0; i < 7; ++i)
        plan.U8(48 + 12 * i, static_cast<uint8_t>(i + 1))
            .LittleU16(48 + 12 * i + 4, 0x0102)
            .Text(48 + 12 * i + 6, "abcdef");
    for (size_t i = 0; i < 32; ++i)
        plan.Put(136 + 44 * i, Hex("0102"))
            .LittleU16(136 + 44 * i + 2, 0x0304)
            .U8(136 + 44 * i + 4, 5)
            .LittleU32(136 + 44 * i + 8, 6);
    device.Reply(0x1119AD);
    ASSERT_OK(Set(ZAFO_CFG_SET_VCS_PLAN, plan));

    Wire wire = Wire(1608).U32(0, 1608).U8(4, 1).U8(5, 3).Text(8, "plan").U32(132, 5);
    for (size_t i = 0; i < 7; ++i)
        wire.U8(48 + 12 * i, static_cast<uint8_t>(i + 1))
            .U16(48 + 12 * i + 4, 0x0102)
            .Text(48 + 12 * i + 6, "abcdef");
    for (size_t i = 0; i < 32; ++i)
        wire.Put(136 + 44 * i, Hex("0102"))
            .U16(136 + 44 * i + 2, 0x0304)
            .U8(136 + 44 * i + 4, 5)
            .U32(136 + 44 * i + 8, 6);
    EXPECT_EQ(device.LastRequest(0x1119AD).body, Words({1}) + wire);

    // The other type carries its start in place of the times.
    plan.U8(5, 2).LittleU16(40, 0x0708).Text(42, "start");
    ASSERT_OK(Set(ZAFO_CFG_SET_VCS_PLAN, plan));
    Wire started = Wire(wire).U8(5, 2).Put(48, Wire(84)).U16(40, 0x0708).Text(42, "start");
    EXPECT_EQ(device.LastRequest(0x1119AD).body, Words({1}) + started.U8(47, 0));
    EXPECT_FAILS(Set(ZAFO_CFG_SET_VCS_PLAN, Wire(plan).LittleU32(0, 1607)), ZAFO_ERR_PARAMETER);
}

TEST_F(VcsRecords, DisplayOutputsTravelByNumber) {
    const Wire output = Wire(724)
                            .U32(0, 724)
                            .U8(4, 1)
                            .Text(8, "out")
                            .U32(40, 7)
                            .Words(44, {0x00080009})
                            .U16(48 + 2 * 223, 0x0A0B)
                            .Put(496, Hex("010202"))
                            .Put(500, Hex("0A010203"))
                            .U16(524, 8000)
                            .U8(526, 3);
    device.Reply(0x1119B5, Words({1}) + output + Words({1}));
    const uint32_t number = 6;
    Wire item(844, 0xEE);
    uint32_t status = 9;
    ASSERT_OK(ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_VCS_DISPLAY_OUTPUT, 1, &number, sizeof number,
                                       &status, item.data(), item.Size32()));
    EXPECT_EQ(device.LastRequest(0x1119B5).body, Words({1, 6}));
    EXPECT_EQ(item.LittleU32At(0), 844u);
    EXPECT_EQ(item.TextAt(8), "out");
    EXPECT_EQ(item.LittleU32At(40), 7u);
    EXPECT_EQ(item.LittleU16At(46), 9);
    EXPECT_EQ(item.LittleU16At(48 + 2 * 223), 0x0A0B);
    EXPECT_EQ(item.Slice(496, 3), Hex("010202"));
    EXPECT_EQ(item.TextAt(500), "10.1.2.3");  // first part first
    EXPECT_EQ(item.LittleU16At(644), 8000);
    EXPECT_EQ(item.U8At(646), 3);

    device.Reply(0x1119B6, Words({1}));
    ASSERT_OK(ZAFO_DVR_SetDeviceConfig(user, ZAFO_CFG_SET_VCS_DISPLAY_OUTPUT, 1, &number, sizeof number,
                                       &status, item.data(), item.Size32()));
    EXPECT_EQ(device.LastRequest(0x1119B6).body, Words({1, 6}) + output);
}

Wire Screen(std::string_view name) {
    Wire screen = Wire(9912).U32(0, 9912).Text(8, name).Text(9896, "end");
    for (size_t i = 0; i < 224; ++i)
        screen.U32(40 + 44 * i, 44);
    return screen;
}

TEST_F(VcsRecords, AnOlderDeviceMayHaveScreensThatDoNotConvert) {
    Wire all =
        Wire(158600).U32(0, 158600).Put(4, Screen("first")).Put(4 + 9912, Screen("second").U32(40, 43));
    all.Put(4 + 9912 * 2, Screen("third")).U32(158596, 7);
    for (size_t k = 3; k < 16; ++k)
        all.Put(4 + 9912 * k, Screen("more"));
    device.Reply(0x1119A5, all);
    Wire record(158600);
    uint32_t returned = 0;
    EXPECT_FAILS(
        ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_VCS_SCREENS, 1, record.data(), record.Size32(), &returned),
        ZAFO_ERR_VERSION_MISMATCH);

    Login({.version = 0x04012E04});
    device.Reply(0x1119A5, all);
    record = Get(ZAFO_CFG_GET_VCS_SCREENS, 158600);
    EXPECT_EQ(record.LittleU32At(0), 158600u);
    EXPECT_EQ(record.TextAt(4 + 8), "first");
    EXPECT_EQ(record.LittleU32At(4 + 40), 44u);
    EXPECT_EQ(record.TextAt(4 + 9896), "end");
    EXPECT_EQ(record.Slice(4 + 9912, 9912), Wire(9912));
    EXPECT_EQ(record.TextAt(4 + 9912 * 2 + 8), "third");
    EXPECT_EQ(record.Slice(158596), Hex("00000007"));  // copied as it came
}

}  // namespace
}  // namespace quorvex::test
