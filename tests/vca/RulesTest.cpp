// Analysis rules, on devices with the newer commands and without.
#include <quorvex/vca.h>

#include "base/wire/Converter.h"
#include "module/config/vca/RuleRecords.h"
#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

class VcaRules : public DeviceTest {
protected:
    void LoginWithV41(bool has) { Login({.loginBytes = {{64, has ? 0x08 : 0x00}}}); }
};

TEST(VcaEventUnion, EachTypeCarriesItsOwnFields) {
    // Every byte of the device's parameters is its own offset, and the geometry is zero.
    const struct {
        std::vector<int> bits;
        size_t geometry;  // on the wire
        size_t at;        // of the caller's parameters
        const char* parameters;
    } kCases[] = {
        {{0}, 8, 16, "0b0a0908 0c"},
        {{1, 2}, 44, 84, "2c"},
        {{3}, 44, 84, "2d2c 2e 2f"},
        {{4, 5, 6, 9, 11, 19, 30, 31}, 44, 84, "2d2c 2e"},
        {{7}, 44, 84, "00000000 2e 2f"},  // the ratio is compared apart
        {{8}, 44, 84, "00000000 2e 00 3130"},
        {{10}, 8, 16, "0908"},
        {{12, 13, 22, 23, 29}, 44, 84, "2d2c"},
        {{14}, 44, 84, "2d2c 2f2e 30"},
        {{15}, 44, 84, "0000 2e"},
        {{20}, 0, 0, "0100 02030405"},
        {{21}, 44, 84, "2f2e2d2c"},
        {{16, 17, 18, 24, 25, 26, 27, 28}, 0, 0, ""},
    };
    for (const auto& each : kCases) {
        for (const int bit : each.bits) {
            SCOPED_TRACE(bit);
            Wire bytes = Wire(1740).U32(12 + 40, 1U << bit);
            for (size_t i = each.geometry; i < 60; ++i) {
                bytes.U8(12 + 44 + i, i);
            }
            ZAFO_VCA_RULECFG cfg{};
            ASSERT_OK(FromWire(ConvertVcaRuleCfg, bytes, cfg));
            Wire expected = Wire(92).Put(each.at, Hex(each.parameters));
            if (bit == 7 || bit == 8) {
                EXPECT_FLOAT_EQ(cfg.struRule[0].uEvent.struBit7.fRatio, 11.309F);
                expected.Put(84, BytesOf(cfg.struRule[0].uEvent.struBit7.fRatio));
            }
            EXPECT_EQ(Wire(&cfg.struRule[0].uEvent, 92), expected);
        }
    }
}

ZAFO_VCA_RULECFG_V41 SampleRules() {
    ZAFO_VCA_RULECFG_V41 cfg{.byField6 = 6};
    ZAFO_VCA_RULE_V41& rule = cfg.struRule[1];
    rule.dwEventType = 0x80;
    rule.uEvent.struBit7.struPolygon.dwPointCount = 3;
    rule.uEvent.struBit7.struPolygon.struPoint[9] = {0.25F, 1};
    rule.uEvent.struBit7.fRatio = 0.5F;
    rule.struSegment[1][1].byField0 = 0x11;
    rule.struSegment[1][2].byField0 = 0x12;
    rule.byFlag[9] = 1;
    rule.wField560 = 0x0102;
    return cfg;
}

Wire SampleRuleHead(size_t size) {
    return Wire(size).U32(40, 0x80).U32(44, 3).Put(84, Hex("00fa 03e8 01f4"));
}

TEST_F(VcaRules, NewerDeviceGetsTheWideForm) {
    LoginWithV41(true);
    device.Reply(0x115031);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_VCA_RULES_V41, SampleRules(), 2));
    const Wire rule = SampleRuleHead(444).U8(124 + 36, 0x11).U8(124 + 40, 0x12).U8(369, 2).U16(384, 0x0102);
    EXPECT_EQ(device.LastRequest(0x115031).body,
              Words({2}) + Wire(3596).U32(0, 3596).U8(6, 6).Put(12 + 444, rule));
}

TEST_F(VcaRules, OlderDeviceKeepsTwoSegmentsADay) {
    LoginWithV41(false);
    device.Store(0x100033, 0x100032, {}, 4);
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_VCA_RULES_V41, SampleRules(), 2));
    const Wire rule = SampleRuleHead(216).U8(124 + 12, 0x11).U8(201, 2);
    EXPECT_EQ(device.LastRequest(0x100032).body,
              Words({2}) + Wire(1740).U32(0, 1740).U8(6, 6).Put(12 + 216, rule));

    ZAFO_VCA_RULECFG_V41 read = SampleRules();
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_VCA_RULES_V41, read, 2));
    EXPECT_EQ(read.dwSize, 5004U);
    EXPECT_EQ(read.struRule[1].struSegment[1][1].byField0, 0x11);
    EXPECT_EQ(read.struRule[1].struSegment[1][2].byField0, 0);
    EXPECT_EQ(read.struRule[1].wField560, 0);
    EXPECT_EQ(read.struRule[1].byFlag[9], 1);
}

TEST_F(VcaRules, EveryOtherNewerRecordReachesAnOlderDevice) {
    LoginWithV41(false);
    const struct {
        uint32_t get, size, olderGet, olderSet, olderSize;
        std::vector<std::pair<size_t, size_t>> bytes;  // the caller's offset, and the older device's
    } kCases[] = {
        {5013,
         5868,
         0x1000B5,
         0x1000B4,
         2508,
         {{4, 4}, {12 + 716 + 180, 12 + 308 + 124}, {12 + 236, 12 + 156}, {12 + 528, 12 + 224}}},
        {5015,
         4228,
         0x1000B7,
         0x1000B6,
         1388,
         {{4 + 512 + 1, 4 + 168 + 1}, {4 + 160, 4 + 80}, {4 + 356, 4 + 132}}},
        {5017, 596, 0x1000F1, 0x1000F0, 244, {{125, 85}, {200, 120}, {492, 188}, {556, 204}}},
        {5019, 468, 0x100083, 0x100082, 80, {{4, 4}, {28, 31}}},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.get);
        Wire record = Wire(each.size).LittleU32(0, each.size);
        Wire older = Wire(each.olderSize).U32(0, each.olderSize);
        for (const auto& [client, wire] : each.bytes) {
            record.U8(client, 1);
            older.U8(wire, 1);
        }
        device.Store(each.olderGet, each.olderSet, {}, 4);
        ASSERT_OK(ZAFO_DVR_SetDVRConfig(user, each.get + 1, 1, record.data(), each.size));
        EXPECT_EQ(device.LastRequest(each.olderSet).body, Words({1}) + older);

        Wire read(each.size, 0xEE);
        uint32_t returned = 0;
        ASSERT_OK(ZAFO_DVR_GetDVRConfig(user, each.get, 1, read.data(), each.size, &returned));
        EXPECT_EQ(read, record);
    }
}

TEST_F(VcaRules, BadRectangleFailsTheSet) {
    ZAFO_VCA_RULECFG_V41 cfg{};
    cfg.struRule[7].struRectPair.struRect[1].fWidth = -1;
    for (const bool newer : {true, false}) {
        LoginWithV41(newer);
        EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_VCA_RULES_V41, cfg), ZAFO_ERR_PARAMETER);
    }
}

TEST_F(VcaRules, PositionRuleTakesTheDevicesForm) {
    ZAFO_DVR_POSITION_RULE_V41 rule{
        .struPosition = {.byField0 = 9}, .struRules = {.byField5 = 5, .byField6 = 6}, .wField5094 = 0x0102};
    LoginWithV41(true);
    device.Store(0x115033, 0x115034, {}, 8);
    ASSERT_OK(ZAFO_DVR_SetPositionRule_V41(user, 1, 300, &rule));
    EXPECT_EQ(device.LastRequest(0x115034).body,
              Words({1, 300}) +
                  Wire(3764).U32(0, 3764).U8(4, 9).U32(88, 3596).U8(93, 5).U8(94, 6).U16(3686, 0x0102));
    ZAFO_DVR_POSITION_RULE_V41 read{};
    ASSERT_OK(ZAFO_DVR_GetPositionRule_V41(user, 1, 300, &read));
    EXPECT_EQ(read.wField5094, 0x0102);

    LoginWithV41(false);
    device.Store(0x100067, 0x100066, {}, 8);
    ASSERT_OK(ZAFO_DVR_SetPositionRule_V41(user, 1, 300, &rule));
    EXPECT_EQ(device.LastRequest(0x100066).body,
              Words({1, 300}) + Wire(1908).U32(0, 1908).U8(4, 9).U32(88, 1740).U8(93, 5));
    ASSERT_OK(ZAFO_DVR_GetPositionRule_V41(user, 1, 300, &read));
    EXPECT_EQ(read.dwSize, 5172U);
    EXPECT_EQ(read.struRules.byField5, 5);
    EXPECT_EQ(read.wField5094, 0);
    EXPECT_FAILS(ZAFO_DVR_GetPositionRule_V41(user + 1, 1, 300, &read), ZAFO_ERR_NOT_LOGGED_IN);
}

}  // namespace
}  // namespace quorvex::test
