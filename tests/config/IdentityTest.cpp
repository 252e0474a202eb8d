#include <quorvex/config/identity.h>

#include "base/globalcontrol/DeviceTypeNames.h"
#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using Identity = DeviceTest;

// The feature and capability bytes of the login reply.
const std::map<size_t, uint8_t> kLoginBits{{63, 0x21}, {64, 0x42}};

Wire Record(uint32_t size, uint8_t type) {
    return Wire(size)
        .U32(0, size)
        .Text(44, "SN1")
        .Words(92, {0x03010000, 0x0C0B01})
        .Put(122, Wire().U32(0, 0x02001001))
        .U8(123, type);
}

TEST_F(Identity, TheLoginAndTheShortTypeOverrideTheRecord) {
    Login({.loginBytes = kLoginBits});
    device.Reply(0x1110C2, Record(180, 0).U8(133, 9).U8(137, 9).U16(138, 2301));
    ZAFO_DVR_IDENTITY_EX_CFG cfg;
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_IDENTITY_EX, cfg));
    EXPECT_EQ(WireOf(cfg), Record(180, 0)
                               .LittleU32(0, 180)
                               .LittleU32(92, 0x03010000)
                               .LittleU32(96, 0x0C0B01)
                               .U8(133, 0x21)
                               .U8(137, 0x42)
                               .LittleU16(138, 2301));

    device.Reply(0x1110C2, Record(180, 30).U16(138, 2301));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_IDENTITY_EX, cfg));
    EXPECT_EQ(cfg.wDeviceType, 30);
    EXPECT_EQ(cfg.sModelName, GetDeviceTypeName(30));

    device.Reply(0x1110C2, Record(180, 30).Text(140, "own name"));
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_IDENTITY_EX, cfg));
    EXPECT_STREQ(cfg.sModelName, "own name");
}

TEST_F(Identity, OlderDeviceIsServedFromTheShortRecord) {
    Login({.version = 0x040028C0, .loginBytes = kLoginBits});
    device.Store(0x20000, 0x20001, Record(132, 30));
    ZAFO_DVR_IDENTITY_EX_CFG cfg{};
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_IDENTITY_EX, cfg));
    EXPECT_EQ(cfg.dwSize, 132u);
    EXPECT_EQ(cfg.struIdentity.byAnalogChannelCount, 16);
    EXPECT_EQ(
        WireOf(cfg).Slice(132),
        Wire(48).U32(0, 0x0021FFFF).U8(5, 0x42).LittleU16(6, 30).Text(8, GetDeviceTypeName(30)).U8(32, 0x42));

    for (const uint32_t size : {132, 180}) {
        cfg.dwSize = size;
        ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_IDENTITY_EX, cfg));
        EXPECT_EQ(device.LastRequest(0x20001).body, Record(132, 30));
    }
    cfg.dwSize = 0;
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_IDENTITY_EX, cfg), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
