#include <quorvex/config/network.h>

#include <atomic>
#include <cstring>

#include "support/ConfigCalls.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using Network = DeviceTest;

constexpr uint32_t kFirstGeneration = 0x0300209B;

Wire NetworkRecord() {
    return Wire(492)
        .U32(0, 492)
        .Put(68, Hex("0a01a8c0 20010db8000000000000000000000001"))
        .U16(122, 1492)
        .Put(124, Hex("020000000001"))
        .U16(334, 8080)
        .Put(340, Hex("030201e0"))
        .U32(388, 7)
        .Text(392, "account");
}

Wire IPv4Record() {
    return Wire(264)
        .U32(0, 264)
        .Put(4, Hex("0a01a8c0"))
        .U16(16, 8000)
        .U16(58, 80)
        .Put(72, Hex("04030201"))
        .Text(76, "kept");
}

TEST_F(Network, ReadsAndWritesTheRecord) {
    device.Store(0x110000, 0x110001, NetworkRecord());
    ZAFO_DVR_NET_CFG cfg;
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_NETWORK, cfg));
    EXPECT_EQ(cfg.dwSize, 1956u);
    EXPECT_STREQ(cfg.struInterface[0].struAddress1.sIPv4, "0.0.0.0");
    EXPECT_STREQ(cfg.struInterface[0].struAddress1.sIPv6, "::");
    EXPECT_STREQ(cfg.struInterface[1].struAddress1.sIPv4, "192.168.1.10");
    EXPECT_STREQ(cfg.struInterface[1].struAddress1.sIPv6, "2001:db8::1");
    EXPECT_EQ(cfg.struInterface[1].wField294, 1492);
    EXPECT_EQ(ToHex(cfg.struInterface[1].byHardwareAddress), "020000000001");
    EXPECT_EQ(cfg.wField1406, 8080);
    EXPECT_STREQ(cfg.struMulticastAddress.sIPv4, "224.1.2.3");
    EXPECT_STREQ(cfg.sField1700, "account");

    cfg.wField1404 = 1;
    cfg.dwField1696 = 9;
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_NETWORK, cfg));
    EXPECT_EQ(device.LastRequest(0x110001).body, NetworkRecord().U32(388, 9));
}

// The record is converted straight into the caller's, which a failed get still leaves as it was.
TEST_F(Network, FailedGetLeavesTheCallersRecordAsItWas) {
    ZAFO_DVR_NET_CFG cfg;
    std::memset(&cfg, 0xEE, sizeof cfg);
    for (const uint32_t length : {491, 493, 0}) {
        device.Reply(0x110000, NetworkRecord().U32(0, length));
        EXPECT_FAILS(GetRecord(user, ZAFO_CFG_GET_NETWORK, cfg), ZAFO_ERR_VERSION_MISMATCH);
        EXPECT_EQ(Wire(&cfg, sizeof cfg), Wire(sizeof cfg, 0xEE)) << length;
    }
}

TEST_F(Network, FirstGenerationDeviceIsServedFromTwoOlderRecords) {
    Login({.version = kFirstGeneration});
    const Wire services = Pattern(680).Put(4, Hex("08080808"));
    device.Store(0x20100, 0x20101, IPv4Record());
    device.Store(0x20110, 0x20111, services);

    ZAFO_DVR_MULTI_NET_CFG cfg;
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_MULTI_NETWORK, cfg));
    EXPECT_EQ(cfg.byField5, 1);
    EXPECT_STREQ(cfg.struInterface[0].struAddress1.sIPv4, "192.168.1.10");
    EXPECT_STREQ(cfg.struInterface[0].struAddress4.sIPv4, "8.8.8.8");
    EXPECT_EQ(cfg.struInterface[0].byField304, 0xFF);
    EXPECT_EQ(cfg.struInterface[1].wField294, 1500);
    EXPECT_EQ(cfg.wField3470, 7070);
    EXPECT_EQ(cfg.wField3472, 8000);

    cfg.wField3474 = 81;
    cfg.struInterface[0].struAddress4.sIPv4[0] = '9';
    ASSERT_OK(SetRecord(user, ZAFO_CFG_SET_MULTI_NETWORK, cfg));
    EXPECT_EQ(device.LastRequest(0x20101).body, IPv4Record().U16(58, 81));
    EXPECT_EQ(device.LastRequest(0x20111).body, Wire(services).U8(7, 9));
}

TEST_F(Network, OlderRecordIsNotWrittenAfterAFailure) {
    Login({.version = kFirstGeneration});
    ZAFO_DVR_NET_CFG cfg{};
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_NETWORK, cfg), ZAFO_ERR_PARAMETER);
    cfg.dwSize = sizeof cfg;
    device.Reply(0x20110, Wire(8));
    EXPECT_FAILS(SetRecord(user, ZAFO_CFG_SET_NETWORK, cfg), ZAFO_ERR_UNSUPPORTED);
    EXPECT_EQ(device.Count(0x20101) + device.Count(0x20111), 0u);
}

// The set reads the older record and then writes it. A logout in between, and a next login that is given
// the same ID, must not receive the write.
TEST_F(Network, CallThatOutlivesItsLoginNeverReachesTheNext) {
    const sim::Identity identity{.version = kFirstGeneration};
    Login(identity);
    device.Store(0x20110, 0x20111, Pattern(680));
    const int32_t first = user;
    // Set on the device's thread, which the test doesn't join.
    std::atomic<int32_t> next = ZAFO_INVALID_HANDLE;
    device.On(0x20100, [&, first](const sim::Request&, sim::Connection& link) {
        ZAFO_DVR_Logout_V30(first);
        next = ZAFO_DVR_Login_V30(device.Address(), device.Port(), identity.user.c_str(),
                                  identity.password.c_str(), nullptr);
        link.Reply(IPv4Record());
    });
    ZAFO_DVR_NET_CFG cfg{};
    cfg.dwSize = sizeof cfg;
    EXPECT_FAILS(SetRecord(first, ZAFO_CFG_SET_NETWORK, cfg), ZAFO_ERR_NOT_LOGGED_IN);
    user = next;
    EXPECT_EQ(next, first);
    EXPECT_EQ(device.Count(0x20101), 0u);
}

TEST_F(Network, MultiInterfaceRecordNeedsItsFeatureBit) {
    Login({.loginBytes = {{63, 0x08}}});
    device.Reply(0x111082, Wire(852).U32(0, 852).Put(428 + 68, Hex("0100000a")).Put(724, Hex("030201e0")));
    ZAFO_DVR_MULTI_NET_CFG cfg;
    ASSERT_OK(GetRecord(user, ZAFO_CFG_GET_MULTI_NETWORK, cfg));
    EXPECT_STREQ(cfg.struInterface[3].struAddress3.sIPv4, "10.0.0.1");
    EXPECT_STREQ(cfg.struMulticastAddress.sIPv4, "224.1.2.3");
}

}  // namespace
}  // namespace quorvex::test
