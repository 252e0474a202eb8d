#include <quorvex/atm.h>

#include "module/config/atm/AtmRecords.h"
#include "support/DeviceTest.h"
#include "support/MapCheck.h"

namespace quorvex::test {
namespace {

using Atm = DeviceTest;

constexpr uint32_t kOlderVersion = 0x0300209B;

Wire OldFormat() {
    return Wire(180)
        .Words(0, {180, 2, 0x0A000001, 7, 3, 12})
        .Text(24, "full of text")
        .Words(36, {48, 52, 56, 60, 64, 4})
        .Text(60, "card")
        .Text(108, "last");
}

TEST_F(Atm, MapsAreSound) {
    for (const Converter& map :
         std::initializer_list<Converter>{ConvertFrameFormatOld, ConvertFrameFormatV30,
                                          ConvertAtmFrameFormatV30, ConvertAtmProtocolList}) {
        ExpectSoundMap(map);
    }
}

TEST_F(Atm, FormatCarriesItsChannelAndExchangesInputTypes) {
    const Wire bytes =
        Wire(1908).U32(0, 1908).U8(5, 1).Put(40, Hex("0100000a")).U16(64, 8000).U8(1512, 0x02).U32(1752, 9);
    device.Store(0x110080, 0x110081, Wire(bytes).U8(1600, 5), 4);
    ATM_FRAME_FORMAT_V30 format;
    ASSERT_OK(ZAFO_DVR_GetAtmFrameFormat_V30(user, 3, &format));
    EXPECT_EQ(format.byInputType, 2);
    EXPECT_STREQ(format.struMachineAddress.sIPv4, "10.0.0.1");
    EXPECT_EQ(format.struField1632.byFlag[1], 1);
    EXPECT_EQ(format.struField1712.byField64, 5);
    EXPECT_EQ(format.struField1832.struTail.dwField4, 9u);
    ASSERT_OK(ZAFO_DVR_SetAtmFrameFormat_V30(user, 3, &format));
    EXPECT_EQ(device.LastRequest(0x110081).body, Words({3}) + bytes);
}

TEST_F(Atm, AnOlderDeviceIsWidenedToTheAtmFormAndBack) {
    Login({.version = kOlderVersion});
    device.Store(0x40200, 0x40201, OldFormat());
    ATM_FRAME_FORMAT_V30 format;
    ASSERT_OK(ZAFO_DVR_GetAtmFrameFormat_V30(user, 1, &format));  // The device refuses the port's command.
    const Wire widened = WireOf(format);
    EXPECT_EQ(widened.TextAt(40), "10.0.0.1");
    EXPECT_EQ(widened.Slice(232, 16), Hex("01000300") + Text("full of text"));
    EXPECT_EQ(widened.Slice(296, 8), Hex("02000000 3c000000"));
    EXPECT_EQ(widened.Slice(384 + 11 * 84, 8), Hex("01000000 40000000"));
    EXPECT_EQ(widened.TextAt(856 + 4 * 84), "last");
    for (const size_t at : {192, 1424, 1544, 1700}) {
        EXPECT_EQ(widened[at], 0xFF);
    }

    device.Store(0x20A06, 0x20A07);
    format.wPort = 8000;
    format.dwField188 = 1025;
    ASSERT_OK(ZAFO_DVR_SetAtmFrameFormat_V30(user, 1, &format));
    EXPECT_EQ(device.LastRequest(0x20A07).body, Hex("1f40 0000"));
    EXPECT_EQ(device.LastRequest(0x40201).body, OldFormat().U32(12, 0));
    ASSERT_OK(ZAFO_DVR_GetAtmFrameFormat_V30(user, 1, &format));
    EXPECT_EQ(format.wPort, 8000);
    EXPECT_FAILS(ZAFO_DVR_SetATMPortCFG(user, 0), ZAFO_ERR_PARAMETER);

    // The port alone, without the two zero bytes that follow it.
    uint16_t port = 0;
    device.Reply(0x20A06, Hex("1f40"));
    ASSERT_OK(ZAFO_DVR_GetATMPortCFG(user, &port));
    EXPECT_EQ(port, 8000);
    device.Reply(0x20A06, Hex("1f40"));
    EXPECT_FAILS(ZAFO_DVR_GetAtmFrameFormat_V30(user, 1, &format), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(Atm, AnOlderDeviceIsWidenedToTheNewerFormatAndBack) {
    Login({.version = kOlderVersion});
    device.Store(0x40200, 0x40201, OldFormat());
    FRAME_FORMAT_RECORD_V30 format;
    ASSERT_OK(ZAFO_DVR_ClientGetframeformat_V30(user, &format));
    EXPECT_EQ(format.dwField148, 7u);
    EXPECT_EQ(format.wField322, 0xFFFF);
    ASSERT_OK(ZAFO_DVR_ClientSetframeformat_V30(user, &format));
    EXPECT_EQ(device.LastRequest(0x40201).body, OldFormat());
    format.dwSize = 0;
    EXPECT_FAILS(ZAFO_DVR_ClientSetframeformat_V30(user, &format), ZAFO_ERR_PARAMETER);
}

TEST_F(Atm, FormatsLandAtTheCallersOffsets) {
    const Wire newer = Wire(228)
                           .U32(0, 228)
                           .Put(4, Hex("0100000a"))
                           .Words(28, {1, 2, 3, 12})
                           .Text(44, "full of text")
                           .Words(56, {4, 5, 6, 7, 8, 9})
                           .Fill(80, 120, 7)
                           .U16(200, 0x1112)
                           .U16(202, 0x1314);
    device.Store(0x110080, 0x110081, Wire(newer).Fill(204, 24, 0xEE));
    FRAME_FORMAT_RECORD_V30 format;
    ASSERT_OK(ZAFO_DVR_ClientGetframeformat_V30(user, &format));
    EXPECT_EQ(WireOf(format), Wire(348)
                                  .LittleU32(0, 348)
                                  .Text(4, "10.0.0.1")
                                  .Text(20, "::")
                                  .LittleU32(148, 1)
                                  .LittleU32(152, 2)
                                  .LittleU32(156, 3)
                                  .LittleU32(160, 12)
                                  .Text(164, "full of text")
                                  .LittleU32(176, 4)
                                  .LittleU32(180, 5)
                                  .LittleU32(184, 6)
                                  .LittleU32(188, 7)
                                  .LittleU32(192, 8)
                                  .LittleU32(196, 9)
                                  .Fill(200, 120, 7)
                                  .LittleU16(320, 0x1112)
                                  .LittleU16(322, 0x1314));
    ASSERT_OK(ZAFO_DVR_ClientSetframeformat_V30(user, &format));
    EXPECT_EQ(device.LastRequest(0x110081).body, newer);

    device.Store(0x40200, 0x40201, OldFormat());
    FRAME_FORMAT_RECORD older;
    ASSERT_OK(ZAFO_DVR_ClientGetframeformat(user, &older));
    EXPECT_EQ(WireOf(older), Wire(192)
                                 .LittleU32(0, 192)
                                 .Text(4, "10.0.0.1")
                                 .LittleU32(20, 7)
                                 .LittleU32(24, 2)
                                 .LittleU32(28, 3)
                                 .LittleU32(32, 12)
                                 .Text(36, "full of text")
                                 .LittleU32(48, 48)
                                 .LittleU32(52, 52)
                                 .LittleU32(56, 56)
                                 .LittleU32(60, 60)
                                 .LittleU32(64, 64)
                                 .LittleU32(68, 4)
                                 .Text(72, "card")
                                 .Text(120, "last"));
    ASSERT_OK(ZAFO_DVR_ClientSetframeformat(user, &older));
    EXPECT_EQ(device.LastRequest(0x40201).body, OldFormat());
    older.dwSize = 191;
    EXPECT_FAILS(ZAFO_DVR_ClientSetframeformat(user, &older), ZAFO_ERR_PARAMETER);
}

TEST_F(Atm, ProtocolsComeFromTheDeviceOrTheLibrary) {
    const auto list = std::make_unique<ATM_PROTOCOL_LIST>();
    device.Reply(0x110082, Wire(36920).U32(9220, 5).Text(9224, "five").Words(36904, {0, 1, 0, 257}));
    ASSERT_OK(ZAFO_DVR_GetAtmProtocol(user, list.get()));
    EXPECT_EQ(list->struGroup[1].dwCount, 1u);
    EXPECT_STREQ(list->struGroup[1].struProtocol[0].sName, "five");
    EXPECT_EQ(list->struGroup[3].dwCount, 256u);

    Login({.version = kOlderVersion});
    ASSERT_OK(ZAFO_DVR_GetAtmProtocol(user, list.get()));
    EXPECT_EQ(list->struGroup[0].struProtocol[0].dwID, 1025u);
    EXPECT_EQ(list->struGroup[1].dwCount, 25u);
    EXPECT_EQ(list->struGroup[1].struProtocol[24].dwID, 24u);
    EXPECT_STREQ(list->struGroup[1].struProtocol[24].sName, "NXS");
}

}  // namespace
}  // namespace quorvex::test
