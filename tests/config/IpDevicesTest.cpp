#include <quorvex/config/ipdevices.h>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

class IpDevices : public DeviceTest {
protected:
    std::unique_ptr<ZAFO_DVR_CHANNEL_SOURCES_CFG> cfg = std::make_unique<ZAFO_DVR_CHANNEL_SOURCES_CFG>();
};

TEST_F(IpDevices, EachKindOfSourceHasItsOwnLayout) {
    Wire record = Wire(27696).Words(0, {27696, 1, 4, 16, 33}).U8(27, 0x80);
    record.Put(28 + 176 * 63, Wire().U8(0, 1).U32(116, 0x0302010A).U16(140, 8000));
    const auto source = [&](uint8_t kind, const Wire& body) {
        record.U8(11292 + 256 * kind, kind).Put(11296 + 256 * kind, body);
    };
    source(0, Wire().U8(35, 1));
    source(1, Wire().U32(0, 252).U32(8, 0x0302010A).U16(32, 2).U32(104, 0x0402010A).U16(128, 3).U8(251, 4));
    source(2, Wire().U32(4, 0x0A010203).U16(30, 5).U16(64, 6).U8(166, 7));
    source(3, Wire().U32(32, 0x0A010205).U16(56, 8).U16(94, 9).U16(192, 10).U8(199, 11));
    source(4, Wire().U16(242, 12).U8(244, 13));
    source(5, Wire().U16(70, 14).U16(104, 15).U8(204, 16));
    source(6, Wire().U16(2, 17).U32(4, 18).U8(10, 19));
    source(7, Wire());

    Login({.type = 2301});
    device.Store(0x110154, 0x110155, Wire(record).Fill(11296 + 256 * 7, 252, 0xEE), 4);
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_CHANNEL_SOURCES, *cfg));
    EXPECT_EQ(cfg->dwFirstIpChannel, 33u);
    EXPECT_EQ(cfg->byDeviceFlags[63], 1);
    EXPECT_STREQ(cfg->struDevices[63].struAddress.sIPv4, "10.1.2.3");
    const auto body = [&](int kind) -> auto& {
        return cfg->struSources[kind].uSource;
    };
    EXPECT_STREQ(body(1).struKind1.struAddress224.sIPv4, "10.1.2.4");
    EXPECT_STREQ(body(2).struKind2.struAddress.sIPv4, "10.1.2.3");
    EXPECT_STREQ(body(3).struKind3.struAddress152.sIPv4, "10.1.2.5");
    const uint32_t numbers[] = {cfg->struSources[0].uSource.struIpChannel.byField0[35],
                                body(1).struKind1.wField152,
                                body(1).struKind1.wField368,
                                body(1).struKind1.byField380[111],
                                body(2).struKind2.wField150,
                                body(2).struKind2.wField184,
                                body(2).struKind2.byField190[96],
                                body(3).struKind3.wField296,
                                body(3).struKind3.wField334,
                                body(3).struKind3.wField432,
                                body(3).struKind3.byField439,
                                body(4).struKind4.wField242,
                                body(4).struKind4.byField244,
                                body(5).struKind5.wField70,
                                body(5).struKind5.wField104,
                                body(5).struKind5.byField108[96],
                                body(6).struKind6.wField2,
                                body(6).struKind6.dwField4,
                                body(6).struKind6.byField8[2]};
    for (uint32_t i = 0; i < std::size(numbers); ++i)
        EXPECT_EQ(numbers[i], i + 1);

    cfg->dwSize = 0;
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_CHANNEL_SOURCES, *cfg));
    EXPECT_EQ(device.LastRequest(0x110155).body, Words({1}) + record);
}

TEST_F(IpDevices, OlderDevicesAreServedFromEitherOlderList) {
    const struct {
        uint32_t version;
        uint32_t getCommand;
        Wire record;
        size_t channelsAt;
    } generations[] = {
        {0x030125DE, 0x110152,
         Wire(6792).U32(0, 6792).U8(180, 1).U32(296, 0x0302010A).U16(320, 80).U8(5639, 0x80), 5640},
        {0x030125DD, 0x110150,
         Wire(4744).U32(0, 4744).U32(116, 1).U32(168, 0x0302010A).U16(192, 80).U8(3591, 0x80), 3592},
    };
    for (const auto& [version, getCommand, record, channelsAt] : generations) {
        Login({.version = version, .channels = 8, .loginBytes = {{60, 16}}});
        device.Store(getCommand, getCommand + 1, Wire(record).U8(channelsAt, 5).U8(channelsAt + 36, 6));
        ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_CHANNEL_SOURCES, *cfg));
        EXPECT_EQ(
            WireOf(*cfg).Slice(0, 20),
            Wire().LittleU32(0, 50792).LittleU32(4, 1).LittleU32(8, 8).LittleU32(12, 16).LittleU32(16, 33));
        EXPECT_EQ(cfg->struDevices[1].byEnabled, 1);
        EXPECT_STREQ(cfg->struDevices[1].struAddress.sIPv4, "10.1.2.3");
        EXPECT_EQ(cfg->struDevices[1].wField260, 80);
        EXPECT_EQ(cfg->byDeviceFlags[31], 1);

        cfg->struSources[1].byKind = 2;
        ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_CHANNEL_SOURCES, *cfg));
        EXPECT_EQ(device.LastRequest(getCommand + 1).body, Wire(record).U8(channelsAt, 5));
    }
}

}  // namespace
}  // namespace quorvex::test
