#include <quorvex/config/video_trigger.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using Trigger = DeviceTest;

constexpr size_t kParamAt = 12;

// Each case marks the last lane of a mode, so that a wrong start or stride on either side shows.
TEST_F(Trigger, EachModeHasItsLayout) {
    struct Case {
        uint32_t mode;
        Wire onWire;
        Wire forCaller;
    };
    const Case cases[] = {
        {1, Wire().U16(880 + 34, 7).U8(880 + 36, 0x0A).U8(880 + 38, 5),
         Wire().LittleU16(1372 + 34, 7).Put(1372 + 36, Hex("00010001 0005"))},
        {2, Wire().U8(1916 + 25, 5).U16(1916 + 10, 7), Wire().U8(3064 + 28, 5).LittleU16(3064 + 10, 7)},
        {4, Wire().U32(8, 3).U8(1344 + 244, 5), Wire().LittleU32(8, 3).U8(2164 + 408, 5)},
        {8, Wire().U8(1344 + 35, 5).U16(1610, 500).U32(1612, 7),
         Wire().U8(2164 + 38, 5).LittleU32(2596, 0x3F000000).LittleU32(2600, 7)},
        {16, Wire().U8(1292 + 11, 5).U16(1292 + 12 + 246, 500),
         Wire().U8(2012 + 24, 5).LittleU32(2012 + 28 + 416, 0x3F000000)},
        {32, Wire().U32(136, 3).U8(2308 + 120, 5).U32(2308 + 212, 2).U32(2768, 7),
         Wire().LittleU32(216, 3).U8(3308 + 136, 5).LittleU32(3308 + 308, 2).LittleU32(3952, 7)},
        {256, Wire().U8(868 + 33, 5).U8(868 + 140, 2), Wire().U8(1360 + 36, 5).U8(1360 + 224, 2)},
        {512, Wire().U16(1324 + 14, 7).U8(1324 + 243, 5), Wire().LittleU16(2144 + 14, 7).U8(2144 + 407, 5)},
        {0x10000, Wire().U8(1324 + 243, 5), Wire().U8(2144 + 407, 5)},
    };
    for (const auto& [mode, onWire, forCaller] : cases) {
        SCOPED_TRACE(mode);
        const Wire bytes = Wire(3188).U32(0, 3188).U32(8, mode).Put(kParamAt, onWire);
        device.Store(0x113501, 0x113502, bytes, 4);
        ZAFO_DVR_TRIGGER_CFG cfg;
        ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_TRIGGER, cfg));
        EXPECT_EQ(Wire(&cfg, sizeof cfg),
                  Wire(4388).LittleU32(0, 4388).LittleU32(8, mode).Put(kParamAt, forCaller));
        ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_TRIGGER, cfg));
        EXPECT_EQ(device.LastRequest(0x113502).body, Words({1}) + bytes);
    }
}

TEST_F(Trigger, RegionIsAWholePolygonOrARectangle) {
    device.Reply(0x113507, Wire(3152).U8(0, 1).U32(4, 1).U8(88, 1).U32(92, 3).U16(174, 250).U16(202, 500));
    ZAFO_DVR_TRIGGER trigger;
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_3013, trigger));
    EXPECT_EQ(trigger.byField0, 1);
    const auto& regions = trigger.uParam.struMode1.struLane[0].struRegion;
    EXPECT_EQ(regions[0].uOutline.struPolygon.dwPointCount, 3u);
    EXPECT_EQ(regions[0].uOutline.struPolygon.struPoint[19].fY, 0.25f);
    EXPECT_EQ(regions[1].uOutline.struRect.fHeight, 0.5f);
}

TEST_F(Trigger, UnknownModeIsRefused) {
    device.Store(0x113501, 0x113502, Wire(3188).U32(0, 3188).U32(8, 3), 4);
    ZAFO_DVR_TRIGGER_CFG cfg{.dwSize = sizeof cfg, .struTrigger = {.dwMode = 3}};
    EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_TRIGGER, cfg), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_TRIGGER, cfg), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x113502), 0u);
}

TEST_F(Trigger, ListEntryChecksItsLengthAndVersion) {
    constexpr size_t kBodyAt = 8;
    const Wire entry = Wire(3496)
                           .Words(0, {3496, 0x20000})
                           .U8(kBodyAt + 44, 2)
                           .U16(kBodyAt + 414, 7)
                           .U16(kBodyAt + 2712 + 76, 6)
                           .U8(kBodyAt + 2712 + 388, 5)
                           .U8(kBodyAt + 3232, 4);
    const ZAFO_DVR_VIDEO_TRIGGER_COND conditions[] = {{.dwSize = 28, .dwField4 = 1, .dwField8 = 2}};
    ZAFO_DVR_VIDEO_TRIGGER_PARAM params[1];
    device.Reply(0x113509, entry + Words({1}));
    ASSERT_OK(GetItems(user, ZAFO_CFG_GET_VIDEO_TRIGGER, conditions, params));
    const ZAFO_DVR_VIDEO_TRIGGER& trigger = params[0].struTrigger;
    EXPECT_EQ(trigger.struAreas.uList.struForm2[11].wField14, 7);
    EXPECT_EQ(trigger.struLane[5].struBlock.wField36, 6);
    EXPECT_EQ(trigger.struLane[5].byField568[4], 5);
    EXPECT_EQ(trigger.struLine[4].byField16, 4);

    device.Reply(0x11350A, Words({1}));
    ASSERT_OK(SetItems(user, ZAFO_CFG_SET_VIDEO_TRIGGER, conditions, params));
    EXPECT_EQ(device.LastRequest(0x11350A).body, Wire(32).Words(0, {1, 28, 1, 2}) + entry);
    params[0].dwVersion = 0x10000;
    EXPECT_FAILS(SetItems(user, ZAFO_CFG_SET_VIDEO_TRIGGER, conditions, params), ZAFO_ERR_PARAMETER);

    device.Reply(0x113509, Wire(entry).U32(4, 0x10000) + Words({1}));
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_VIDEO_TRIGGER, conditions, params), ZAFO_ERR_PARAMETER);
    device.Reply(0x113509, Wire(entry).U32(0, 3492) + Words({1}));
    EXPECT_FAILS(GetItems(user, ZAFO_CFG_GET_VIDEO_TRIGGER, conditions, params), ZAFO_ERR_VERSION_MISMATCH);
}

}  // namespace
}  // namespace quorvex::test
