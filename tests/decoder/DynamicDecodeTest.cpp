#include <quorvex/decoder_channels.h>
#include <quorvex/decoder_sources.h>

#include <cstring>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using DynamicDecode = DeviceTest;

constexpr size_t kCapabilityAt = 64;
constexpr uint8_t kWideChannels = 0x40;
constexpr uint32_t kBeforeV30 = 0x0300209B;

ZAFO_DVR_DYNAMIC_DECODE_V30 SampleV30() {
    ZAFO_DVR_DYNAMIC_DECODE_V30 decode{.dwSize = sizeof decode};
    ZAFO_DVR_STREAM_SOURCE_V30& source = decode.struSource;
    source.byFirstAddressByte = 1;
    std::memcpy(source.byFirstSelectors, "\x02\x03\x04", 3);
    std::strcpy(source.struFirstAddress.sIPv4, "10.1.2.3");
    source.wFirstPort = 554;
    source.byFirstTransport = 5;
    source.byFirstArea[0] = 6;
    std::strcpy(source.struAddress.sIPv4, "10.2.3.4");
    std::strcpy(source.struAddress.sIPv6, "::1");
    source.wPort = 8000;
    std::memcpy(source.bySelectors, "\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    std::memcpy(source.byField374, "\x0A\x0B", 2);
    std::strcpy(source.sDomain, "cam");
    std::strcpy(source.sFirstText, "first");
    std::strcpy(source.sSecondText, "second");
    return decode;
}

TEST_F(DynamicDecode, V30StartCarriesBothAddressesOrReducesToThePlainRecord) {
    const ZAFO_DVR_DYNAMIC_DECODE_V30 decode = SampleV30();
    device.Reply(0x40534);
    ASSERT_OK(ZAFO_DVR_MatrixStartDynamic_V30(user, 2, &decode));
    EXPECT_EQ(device.LastRequest(0x40534).body, Hex("02000000") + Wire(252)
                                                                      .U32(0, 252)
                                                                      .Put(4, Hex("01020304"))
                                                                      .Put(8, Hex("0302010A"))
                                                                      .U16(32, 554)
                                                                      .Put(34, Hex("0506"))
                                                                      .Put(104, Hex("0403020A"))
                                                                      .U8(123, 1)
                                                                      .U16(128, 8000)
                                                                      .Put(130, Hex("0102030405"))
                                                                      .Put(137, Hex("080A0B"))
                                                                      .Text(140, "cam")
                                                                      .Text(204, "first")
                                                                      .Text(236, "second"));
    ZAFO_DVR_DYNAMIC_DECODE_V30 wrong = decode;
    wrong.dwSize = 491;
    EXPECT_FAILS(ZAFO_DVR_MatrixStartDynamic_V30(user, 2, &wrong), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x40534), 1u);

    Login({.version = kBeforeV30});
    device.Reply(0x40500);
    ASSERT_OK(ZAFO_DVR_MatrixStartDynamic_V30(user, 2, &decode));
    const Wire plain = Wire(64)
                           .U32(0, 64)
                           .Put(4, Hex("0403020A"))
                           .U16(8, 8000)
                           .Put(10, Hex("010203"))
                           .Text(16, "first")
                           .Text(48, "second");
    EXPECT_EQ(device.LastRequest(0x40500).body, Hex("02000000") + plain);
}

TEST_F(DynamicDecode, ExStartSendsAChannelByteEvenToWideDevices) {
    Login({.version = kBeforeV30, .loginBytes = {{kCapabilityAt, kWideChannels}}});
    ZAFO_DVR_DYNAMIC_DECODE_EX decode{.dwSize = sizeof decode};
    std::strcpy(decode.struSource.struAddress.sIPv4, "10.2.3.4");
    decode.struSource.wPort = 8000;
    std::strcpy(decode.struSource.sSecondText, "second");
    device.Reply(0x40500);
    ASSERT_OK(ZAFO_DVR_MatrixStartDynamic_EX(user, 0x102, &decode));
    EXPECT_EQ(device.LastRequest(0x40500).body,
              Hex("02000000") + Wire(64).U32(0, 64).Put(4, Hex("0403020A")).U16(8, 8000).Text(48, "second"));

    Login({.loginBytes = {{kCapabilityAt, kWideChannels}}});
    device.Reply(0x219051);
    ASSERT_OK(ZAFO_DVR_MatrixStartDynamic_EX(user, 0x102, &decode));
    const Wire sent = device.LastRequest(0x219051).body;
    ASSERT_EQ(sent.size(), 388u);
    EXPECT_EQ(sent.Slice(0, 8), Hex("02000000 00000180"));
    decode.dwSize = sizeof decode + 1;
    EXPECT_FAILS(ZAFO_DVR_MatrixStartDynamic_EX(user, 0x102, &decode), ZAFO_ERR_PARAMETER);
}

TEST_F(DynamicDecode, V41HostNameEndsInTheDomainOfAnOlderRecord) {
    ZAFO_DVR_DYNAMIC_DECODE_V41 decode{.dwSize = sizeof decode, .bySourceForm = ZAFO_SOURCE_BY_ADDRESS};
    ZAFO_DVR_SOURCE_BY_ADDRESS& source = decode.uSource.struByAddress;
    std::strcpy(source.sFirstAddress, "fe80::1");
    std::strcpy(source.sAddress, "cam.example");
    source.wPort = 8000;
    device.Reply(0x40534);
    ASSERT_OK(ZAFO_DVR_MatrixStartDynamic_V41(user, 2, &decode));
    EXPECT_EQ(device.LastRequest(0x40534).body,
              Hex("02000000") + Wire(252).U32(0, 252).U16(128, 8000).Text(140, "cam.example"));
    EXPECT_EQ(device.Count(0x119001), 0u);
}

TEST_F(DynamicDecode, V41ChannelInfoOfAnOlderDeviceNamesTheDomainWhenTheAddressIsZero) {
    const Wire reply = Wire(504).U32(0, 504).U16(128, 8000).U32(252, 7);
    device.Reply(0x40537, Wire(reply).Text(140, "cam.example"));
    ZAFO_DVR_DEC_CHAN_INFO_V41 info{};
    ASSERT_OK(ZAFO_DVR_MatrixGetDecChanInfo_V41(user, 2, &info));
    EXPECT_EQ(device.LastRequest(0x40537).body, Hex("02000000"));
    EXPECT_EQ(info.dwSize, sizeof info);
    EXPECT_EQ(info.bySourceForm, ZAFO_SOURCE_BY_ADDRESS);
    EXPECT_STREQ(info.uSource.struByAddress.sAddress, "cam.example");
    EXPECT_EQ(info.uSource.struByAddress.wPort, 8000);
    EXPECT_EQ(info.struPlayback.dwMode, 7u);

    device.Reply(0x40537, reply);
    ASSERT_OK(ZAFO_DVR_MatrixGetDecChanInfo_V41(user, 2, &info));
    EXPECT_EQ(info.bySourceForm, ZAFO_SOURCE_NONE);
    device.Reply(0x40537, Wire(reply).U32(0, 503));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetDecChanInfo_V41(user, 2, &info), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(DynamicDecode, ChannelStatusCountsFromZero) {
    ZAFO_DVR_DEC_CHAN_STATUS status{};
    for (const auto& [index, expected] : {std::pair{1u, 0u}, std::pair{0u, 0xFFFFFFFFu}}) {
        device.Reply(0x40517, Wire(76).U32(0, 76).U32(4, index).U32(8, 9).Text(12, "x"));
        ASSERT_OK(ZAFO_DVR_MatrixGetDecChanStatus(user, 2, &status));
        EXPECT_EQ(status.dwIndex, expected);
        EXPECT_EQ(status.dwField8, 9u);
    }
}

TEST_F(DynamicDecode, AssociateDecodeLaysItsSourceOutOnItsOwnOffsets) {
    ZAFO_DVR_DYNAMIC_DECODE_ASSOCIATE decode{.byField4 = 1, .wField6 = 0x0203, .dwField20 = 4};
    std::memcpy(decode.byField8, "abcdefghi", 9);
    decode.struSource = SampleV30().struSource;
    std::memcpy(decode.byField512, "\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    device.Reply(0x40558);
    ASSERT_OK(ZAFO_DVR_MatrixStartDynamicAssociateDecode(user, 2, &decode));
    EXPECT_EQ(device.LastRequest(0x40558).body, Hex("02000000") + Wire(280)
                                                                      .U32(0, 280)
                                                                      .U8(4, 1)
                                                                      .U16(6, 0x0203)
                                                                      .Text(8, "abcdefghi")
                                                                      .U32(20, 4)
                                                                      .Put(24, Hex("01020304"))
                                                                      .Put(28, Hex("0302010A"))
                                                                      .U16(52, 554)
                                                                      .Put(54, Hex("0506"))
                                                                      .Put(124, Hex("0403020A"))
                                                                      .U16(148, 8000)
                                                                      .Put(150, Hex("010203"))
                                                                      .Put(158, Hex("0A0B"))
                                                                      .Text(224, "first")
                                                                      .Text(256, "second")
                                                                      .Put(272, Hex("0102030405060708")));
}

}  // namespace
}  // namespace quorvex::test
