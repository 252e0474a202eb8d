#include <quorvex/ability.h>
#include <quorvex/config/camera.h>
#include <quorvex/config/snap.h>
#include <quorvex/config/wifi.h>
#include <quorvex/snap_ability.h>

#include <cstring>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using Camera = DeviceTest;

TEST_F(Camera, ChannelTravelsFromTheSecondGenerationOn) {
    device.Reply(0x1110AB, Wire(152).U32(0, 152));
    ZAFO_DVR_CFG1080 cfg;
    for (const auto& [version, body] : {std::pair{0x0300209Bu, Wire()}, {0x0300209Cu, Words({7})}}) {
        Login({.version = version});
        ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_1080, cfg, 7));
        EXPECT_EQ(device.LastRequest(0x1110AB).body, body);
    }
}

TEST_F(Camera, AddressListHasItsOctetsReversed) {
    device.Reply(0x1110B9, Wire(584)
                               .U32(0, 584)
                               .Put(128, Hex("04030201"))
                               .Put(368, Hex("0a01a8c0 20010db8000000000000000000000001"))
                               .U32(404, 9)
                               .U8(455, 5)
                               .U8(467, 6));
    ZAFO_DVR_CFG1096 cfg;
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_1096, cfg));
    EXPECT_STREQ(cfg.struField8[5].sIPv4, "1.2.3.4");
    EXPECT_STREQ(cfg.struField872[9].sIPv4, "192.168.1.10");
    EXPECT_STREQ(cfg.struField872[9].sIPv6, "2001:db8::1");
    EXPECT_EQ(cfg.dwField2324, 9u);
    EXPECT_EQ(cfg.byField2328[15][2], 5);
    EXPECT_EQ(cfg.byField2378[9], 6);
}

TEST_F(Camera, RefusedRectangleSendsNothing) {
    device.Reply(0x1110B5);
    ZAFO_DVR_CFG1092 cfg{.dwSize = sizeof cfg, .dwField96 = 3};
    cfg.struRect[4] = {0.5f, 0.25f, 0.125f, 1};
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_1092, cfg));
    EXPECT_EQ(device.LastRequest(0x1110B5).body,
              Words({1}) + Wire(132).U32(0, 132).Put(48, Hex("01f4 00fa 007d 03e8 00000003")));
    cfg.struRect[0].fWidth = -1;
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_1092, cfg), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x1110B5), 1u);
}

TEST_F(Camera, AccessPointCountOnlyBoundsTheCopy) {
    ZAFO_DVR_WIFI_AP_LIST list;
    for (const auto& [count, last] :
         {std::pair<uint32_t, const char*>{19, ""}, {25, "attic"}, {0xFFFFFFFF, "attic"}}) {
        device.Reply(0x20140, Wire(1048).Words(0, {1048, count}).Text(996, "attic").U32(992, 4));
        ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_WIFI_AP_LIST, list));
        EXPECT_EQ(list.dwCount, count);
        EXPECT_EQ(list.struAccessPoint[18].dwField32[4], 4u);
        EXPECT_STREQ(list.struAccessPoint[19].sNetworkName, last);
    }
}

TEST_F(Camera, WifiSecurityModeChoosesWhatTravels) {
    struct Case {
        uint32_t mode;
        uint8_t subMode;
        std::vector<std::pair<size_t, size_t>> carried;  // offset and length
    };
    const Case cases[] = {
        {0, 1, {}},
        {1, 1, {{88, 148}}},
        {2, 1, {{88, 68}}},
        {4, 1, {{88, 68}}},
        {3, 0, {{88, 2}, {92, 2}, {96, 96}}},
        {5, 1, {{88, 2}, {92, 100}}},
        {3, 2, {{88, 2}, {92, 1}, {96, 64}}},
        {3, 3, {{88, 2}}},
    };
    for (const auto& [mode, subMode, carried] : cases) {
        SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(subMode));
        const Wire head = Wire(236).U32(0, 236).Put(36, Hex("0101a8c0")).Text(48, "yard").U32(84, mode);
        const Wire full = Wire(head).Fill(88, 148, 'k').U8(89, subMode);
        device.Store(0x20141, 0x20142, full);
        ZAFO_DVR_WIFI_CFG cfg;
        ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_WIFI, cfg));
        EXPECT_STREQ(cfg.sAddress5, "192.168.1.1");
        EXPECT_STREQ(cfg.sNetworkName, "yard");

        std::strcpy(cfg.sAddress1, "192.168.1.256");
        ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_WIFI, cfg));
        Wire expected = head;
        for (const auto& [at, size] : carried) {
            expected.Put(at, full.Slice(at, size));
        }
        EXPECT_EQ(device.LastRequest(0x20142).body, expected);
    }
}

TEST_F(Camera, LaterVersionsAreTakenOrRefusedByRecord) {
    ZAFO_DVR_CFG310 lenient;
    device.Reply(0x20145, Wire(256).U16(0, 300).U8(2, 1).U32(8, 5));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_310, lenient));
    EXPECT_EQ(lenient.dwField8, 5u);
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_GET_310, lenient), ZAFO_ERR_PARAMETER);

    ZAFO_DVR_CFG3314 strict;
    device.Reply(0x11330D, Wire(144).U16(0, 144).U8(2, 1));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_3314, strict), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(Camera, WirelessItemsTravelByType) {
    ZAFO_DVR_WIRELESS_CFG cfg{.dwSize = sizeof cfg};
    cfg.struItem[0].byType = 1;
    cfg.struItem[0].uBody.struType1.byFlag[9] = 1;
    cfg.struItem[0].uBody.struType1.byField200[223] = 7;
    cfg.struItem[1].byType = 2;
    cfg.struItem[1].uBody.struType2[7].byField33 = 8;
    cfg.struItem[2].byType = 4;
    cfg.struItem[2].uBody.struType3.byField0 = 9;
    cfg.struItem[7].byType = 3;
    cfg.struItem[7].uBody.struType3.byFlag[63] = 1;
    device.Reply(0x11300C);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_WIRELESS, cfg));
    EXPECT_EQ(device.LastRequest(0x11300C).body, Words({1}) + Wire(15332)
                                                                  .U32(0, 15332)
                                                                  .U8(4, 1)
                                                                  .U8(65, 2)
                                                                  .U8(303, 7)
                                                                  .U8(1912, 2)
                                                                  .U8(2677, 8)
                                                                  .U8(3820, 4)
                                                                  .U8(13360, 3)
                                                                  .U8(13395, 0x80));
}

TEST_F(Camera, FirstGenerationCountsSomeArgumentsFromZero) {
    struct Case {
        uint32_t version, action, sent;
    };
    device.Reply(0x30200);
    for (const auto& [version, action, sent] :
         {Case{0x0300209B, 35, 9}, {0x0300209B, 37, 10}, {0x0300209C, 35, 10}}) {
        Login({.version = version});
        ZAFO_DVR_CONTROL3313 control{
            .dwSize = sizeof control, .dwField4 = 2, .dwAction = action, .dwArgument = 10};
        ASSERT_OK(Control(user, ZAFO_CONTROL_3313, control));
        EXPECT_EQ(device.LastRequest(0x30200).body, Words({2, action, sent}));
        EXPECT_EQ(control.dwArgument, 10u);
    }
}

TEST_F(Camera, ControlsPackTheirPoint) {
    device.Reply(0x113010);
    const ZAFO_DVR_CONTROL3214 control{
        .dwSize = sizeof control, .struPoint = {0.5f, 1}, .dwField20 = 3, .wField24 = 4};
    ASSERT_OK(Control(user, ZAFO_CONTROL_3214, control));
    EXPECT_EQ(device.LastRequest(0x113010).body, Wire(52).U32(0, 52).Put(12, Hex("01f4 03e8 00000003 0004")));
    EXPECT_FAILS(Control(user, ZAFO_CONTROL_3223, control), ZAFO_ERR_PARAMETER);
}

TEST_F(Camera, OnlyOneAbilityChecksItsLength) {
    const auto ask = [&](uint32_t type, auto& record) {
        return ZAFO_DVR_GetDeviceAbility(user, type, nullptr, 0, &record, sizeof record);
    };
    ZAFO_DVR_SNAP_CAMERA_ABILITY camera;
    device.Reply(0x11000, Wire(40).U8(10, 1).U32(12, 6));
    ASSERT_OK(ask(ZAFO_ABILITY_SNAP_CAMERA, camera));
    EXPECT_EQ(camera.dwSize, 40u);
    EXPECT_EQ(camera.byField10, 1);
    EXPECT_EQ(camera.dwField12, 6u);

    ZAFO_DVR_SNAP_ABILITY301 other;
    device.Reply(0x11000, Wire(24).Words(0, {24, 3}));
    ASSERT_OK(ask(ZAFO_ABILITY_SNAP_301, other));
    EXPECT_EQ(other.dwField4, 3u);
    device.Reply(0x11000, Wire(24).Words(0, {20, 3}));
    EXPECT_FAILS(ask(ZAFO_ABILITY_SNAP_301, other), ZAFO_ERR_VERSION_MISMATCH);
}

}  // namespace
}  // namespace quorvex::test
