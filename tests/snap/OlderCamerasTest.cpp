#include <quorvex/config/ccd.h>
#include <quorvex/config/channel_source.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kAbility = 0x11000;
constexpr uint32_t kGetCcd = 0x111096;
constexpr uint32_t kSetCcd = 0x111095;
constexpr uint32_t kGetVtp = 0x1110AF;
constexpr uint32_t kSetVtp = 0x1110B1;

Wire Ccd() {
    return Wire(152)
        .U32(0, 152)
        .U8(13, 1)
        .U32(36, 2)
        .Put(76, Hex("030405"))
        .U8(119, 6)
        .U8(124, 7)
        .Put(129, Hex("08090a 0b0c0d0e"))
        .Words(136, {15, 16});
}

Wire Vtp() {
    return Wire(204).U32(0, 204).U32(8, 17).U32(68, 18);
}

class Cfg3001 : public DeviceTest {
protected:
    Cfg3001() : DeviceTest({.version = 0x02022D51}) {
        device.Store(kGetCcd, kSetCcd, Ccd());
        device.Store(kGetVtp, kSetVtp, Vtp());
    }

    ZAFO_DVR_CFG3001 cfg{};
};

TEST_F(Cfg3001, IsServedFromTwoOlderRecords) {
    device.Reply(kAbility, Wire(40).U8(10, 1));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_3001, cfg));
    EXPECT_EQ(Wire(&cfg, sizeof cfg), Wire(320)
                                          .LittleU32(0, 320)
                                          .U8(13, 1)
                                          .U8(36, 2)
                                          .Put(76, Hex("05000304"))
                                          .U8(142, 6)
                                          .Put(160, Hex("0b0d0e0c 0f000000 10"))
                                          .U8(176, 18)
                                          .Put(220, Hex("0809"))
                                          .U8(235, 7)
                                          .U8(239, 10));

    cfg.dwField176[6] = 19;
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_3001, cfg));
    EXPECT_EQ(device.LastRequest(kSetCcd).body, Ccd());
    EXPECT_EQ(device.LastRequest(kSetVtp).body, Vtp().U32(92, 19));

    Login({.version = 0x02022D52});
    device.Reply(0x113001, Wire(320).U32(0, 320).U32(200, 20));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_3001, cfg));
    EXPECT_EQ(cfg.dwField176[6], 20u);
}

TEST_F(Cfg3001, WithoutTheAbilityMirrorsOtherMembers) {
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_3001, cfg));
    EXPECT_EQ(Wire(&cfg, sizeof cfg).Slice(160, 12), Wire(Hex("ff010000 02000000 00000000")));
    cfg.byField161 = 21;
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_3001, cfg));
    EXPECT_EQ(device.LastRequest(kSetCcd).body, Ccd().U8(13, 21).Fill(132, 12, 0));
}

TEST_F(Cfg3001, NeedsOneOfTheOlderRecords) {
    device.On(kGetVtp, nullptr);
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_3001, cfg));
    EXPECT_EQ(cfg.dwField176[0], 0u);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_3001, cfg));
    EXPECT_EQ(device.Count(kSetVtp), 0u);

    device.On(kGetCcd, nullptr);
    device.On(kSetCcd, nullptr);
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_3001, cfg), ZAFO_ERR_UNSUPPORTED);
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_3001, cfg), ZAFO_ERR_UNSUPPORTED);

    device.Reply(kGetVtp, Vtp());
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_3001, cfg));
    EXPECT_EQ(cfg.dwField176[0], 18u);
    EXPECT_OK(SetRecord(user, ZAFO_CFG_SET_3001, cfg));
}

TEST_F(Cfg3001, WritesNothingAfterAFailure) {
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_3001, cfg), ZAFO_ERR_PARAMETER);
    cfg.dwSize = sizeof cfg;
    EXPECT_FAILS(ZAFO_DVR_SetDVRConfig(user, ZAFO_CFG_SET_3001, 1, &cfg, 319), ZAFO_ERR_PARAMETER);
    device.Reply(kGetVtp, Wire(8));
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_3001, cfg), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_EQ(device.Count(kSetCcd) + device.Count(kSetVtp), 0u);
}

using CcdExtension = DeviceTest;

Wire ExtendedCcd() {
    return Ccd() + Wire(344).U16(0, 344).U8(2, 1).Put(4, Hex("2122")).U8(20, 0x23).U8(33, 0x24);
}

TEST_F(CcdExtension, TravelsBehindTheRecordAndUnderItsOwnCommands) {
    Login({.loginBytes = {{65, 0x08}}});
    device.Store(kGetCcd, kSetCcd, ExtendedCcd(), 4);
    ZAFO_DVR_CCD_PARAM_EX room[2];
    uint32_t returned = 0;
    ASSERT_OK(ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_CCD_PARAM_EX, 5, room, sizeof room, &returned));
    EXPECT_EQ(returned, 492u);
    EXPECT_EQ(room[0].byCorridorMode, 0x23);
    EXPECT_EQ(room[0].byField169[12], 0x24);
    const Wire extendedHeader = device.LastRequest(kGetCcd).header;

    device.Reply(0x113008);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_CCD_PARAM_EX, room[0], 5));
    EXPECT_EQ(device.LastRequest(0x113008).body, Wire(Hex("00000001 0000000c 2122 000000000000")));
    EXPECT_EQ(device.LastRequest(0x113208).body.U8At(8), 0x23);
    EXPECT_EQ(device.LastRequest(kSetCcd).body, Words({5}) + ExtendedCcd());
    EXPECT_EQ(device.LastRequest(kSetCcd).header.U32At(0), 184u);  // whatever the record

    ZAFO_DVR_CCD_PARAM plain;
    device.Reply(kGetCcd, Ccd());
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_CCD_PARAM, plain, 5));
    EXPECT_EQ(device.LastRequest(kGetCcd).body, Words({5}));
    EXPECT_EQ(device.LastRequest(kGetCcd).header.U8At(6), 0);
    EXPECT_EQ(extendedHeader.U8At(6), 1);
}

TEST_F(CcdExtension, IsGatheredWhenTheDeviceAnswersWithTheShortRecord) {
    device.Reply(kGetCcd, Ccd());
    device.Reply(0x113007, Wire(12).U32(0, 12).U8(5, 0x22));
    ZAFO_DVR_CCD_PARAM_EX cfg;
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_CCD_PARAM_EX, cfg, 5));
    EXPECT_EQ(device.LastRequest(kGetCcd).body, Wire());
    EXPECT_EQ(device.LastRequest(0x113207).body, Words({1}));
    EXPECT_EQ(cfg.dwSize, 492u);
    EXPECT_EQ(cfg.dwField140, 16u);
    EXPECT_EQ(cfg.byField153, 0x22);

    device.Reply(0x113207, Wire(8));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_CCD_PARAM_EX, cfg), ZAFO_ERR_VERSION_MISMATCH);
    device.Reply(kGetCcd, ExtendedCcd().U16(152, 340));
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_CCD_PARAM_EX, cfg), ZAFO_ERR_VERSION_MISMATCH);
    cfg.dwSize = 152;
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_CCD_PARAM_EX, cfg), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x113008), 0u);
}

using OlderChannelSource = DeviceTest;

TEST_F(OlderChannelSource, IsServedItemByItem) {
    const Wire record = Wire(96)
                            .Words(0, {96, 1, 0x0200000A, 8000})
                            .Text(16, "admin")
                            .Text(48, "key")
                            .Put(64, Hex("00000002 0003 0004 05"));
    const uint32_t items[] = {0, 1};
    uint32_t statuses[2];
    ZAFO_DVR_CFG6162 cfg[2];
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_6162, items, cfg, statuses), ZAFO_ERR_UNSUPPORTED);

    device.Store(0x116103, 0x116104, record);
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_6162, items, cfg, statuses));
    EXPECT_EQ(statuses[0], ZAFO_ERR_UNSUPPORTED);
    EXPECT_EQ(statuses[1], ZAFO_ERR_NONE);
    // The failed item's entry is converted from a cleared older record all the same.
    EXPECT_EQ(Wire(cfg, sizeof cfg), Wire(588).LittleU16(0, 588) + Wire(588)
                                                                       .LittleU16(0, 588)
                                                                       .U8(4, 1)
                                                                       .LittleU16(6, 8000)
                                                                       .Text(8, "10.0.0.2")
                                                                       .Text(152, "admin")
                                                                       .Text(184, "key")
                                                                       .Put(328, Hex("0203040005")));

    cfg[0].wSize = 0;
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_6162, items, cfg, statuses));
    EXPECT_EQ(statuses[0], ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.LastRequest(0x116104).body, record);
    cfg[1].byAddressKind = 1;
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_6162, items, cfg));
    EXPECT_EQ(device.LastRequest(0x116104).body, Wire(record).U32(8, 0));
}

}  // namespace
}  // namespace quorvex::test
