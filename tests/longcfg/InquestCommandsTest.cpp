#include <quorvex/inquest.h>

#include <cstring>

#include "base/usercontrol/UserCtrl.h"
#include "support/CommandCases.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kRoomsVersion = 0x0300209C;

const ZAFO_DVR_INQUEST_ROOM kRoom{3, {0xee}};
const Wire kRoomOnWire = Wire(24).U8(0, 3);

// Records whose every field is set, with bytes that must not travel set too.
struct Records {
    ZAFO_DVR_INQUEST_CDRW_SCHEME scheme;
    ZAFO_DVR_INQUEST_FILE_LIST files;
    ZAFO_DVR_INQUEST_PIP_STATUS pip;
    ZAFO_DVR_INQUEST_SECRET_KEY key;
    ZAFO_DVR_INQUEST_SYSTEM_INFO info;
    ZAFO_DVR_INQUEST_MESSAGE message;

    Records() {
        std::memset(this, 0xee, sizeof *this);
        scheme.dwSize = 0;
        scheme.dwField4 = 0x01020304;
        std::memset(scheme.dwField8, 0, sizeof scheme.dwField8);
        scheme.dwField8[63] = 5;
        scheme.dwField264 = 6;
        scheme.dwField292 = 7;
        scheme.dwField296 = 8;
        scheme.dwField300 = 9;

        std::memset(&files, 0, sizeof files);
        files.dwFileCount = 2;
        std::strcpy(files.struFile[1].sFileName, "b.mp4");
        files.struFile[1].dwFileLength = 0x100;
        files.dwField804 = 1;
        files.dwField808 = 2;

        pip = {{1, 2, 3}, 0xee, {{}, {}, {4, {0xee}, 5, 6}}};

        for (uint8_t i = 0; i < sizeof key.byKey; ++i)
            key.byKey[i] = i;

        info.dwField0 = 1;
        info.dwField4 = 2;
        info.dwField8 = 3;
        info.wField12 = 4;
        info.wField14 = 5;
        info.wField44 = 6;
        info.wField46 = 7;
        info.dwField76 = 8;
        std::memset(info.struBlock[0].byField0, 'a', 32);
        info.struBlock[0].byField32 = 9;
        info.struBlock[0].byField33 = 2;
        info.struBlock[1].byField32 = 10;
        info.struBlock[1].byField33 = 1;
        info.struBlock[1].byField34 = 11;
        info.struBlock[1].byField35 = 12;
        info.struBlock[1].byField36 = 13;

        std::memset(&message, 0, sizeof message);
        std::strcpy(message.sMessage, "hello");
    }
};

// The same records as the device reads them.
const Wire kScheme = Wire(368)
                         .U32(0, 368)
                         .U32(4, 0x01020304)
                         .U32(260, 5)
                         .U32(264, 6)
                         .U32(292, 7)
                         .U32(296, 8)
                         .U32(300, 9)
                         .Fill(304, 64, 0xee);
const Wire kFiles = Wire(812).U32(0, 2).Text(44, "b.mp4").U32(80, 0x100).U32(804, 1).U32(808, 2);
const Wire kPip = Wire(28).Put(0, Hex("010203")).U8(20, 4).U16(24, 5).U16(26, 6);
const Wire kKey = Hex("00010203 04050607 08090a0b 0c0d0e0f") + Wire(64);
const Wire kInfo = Wire(320)
                       .Words(0, {1, 2, 3})
                       .U16(12, 4)
                       .U16(14, 5)
                       .U16(44, 6)
                       .U16(46, 7)
                       .U32(76, 8)
                       .Fill(200, 32, 'a')
                       .U8(233, 2)
                       .Fill(234, 3, 0xee)
                       .Fill(248, 32, 0xee)
                       .Put(280, Hex("0a010b0c0d"));

class InquestCommandsTest : public DeviceTest {
protected:
    Records records;
};

TEST_F(InquestCommandsTest, RequestsCarryTheRecordsInTheDevicesForm) {
    const auto& r = records;
    const CommandCase cases[] = {
        {0x20c01, kScheme, [&](int32_t u) { return ZAFO_DVR_InquestSetCDRWScheme(u, &r.scheme); }},
        {0x30d0a, kFiles, [&](int32_t u) { return ZAFO_DVR_InquestDeleteFile(u, &r.files); }},
        {0x30d22, kRoomOnWire + kFiles,
         [&](int32_t u) { return ZAFO_DVR_InquestDeleteFile_V30(u, &kRoom, &r.files); }},
        {0x30d0b, kFiles, [&](int32_t u) { return ZAFO_DVR_InquestCDWByFile(u, &r.files); }},
        {0x30d03, Hex("04030201"), [](int32_t u) { return ZAFO_DVR_InquestStartCDW(u, 0x01020304); }},
        {0x30d04, Hex("04030201"), [](int32_t u) { return ZAFO_DVR_InquestStopCDW(u, 0x01020304); }},
        {0x30d2a, kRoomOnWire + Hex("01020304"),
         [](int32_t u) { return ZAFO_DVR_InquestStopCDW_V30(u, &kRoom, 0x01020304); }},
        {0x30d0f, kPip, [&](int32_t u) { return ZAFO_DVR_InquestSetPIPStatus(u, &r.pip); }},
        {0x30d24, kRoomOnWire + kPip,
         [&](int32_t u) { return ZAFO_DVR_InquestSetPIPStatus_V30(u, &kRoom, &r.pip); }},
        {0x30e14, kKey, [&](int32_t u) { return ZAFO_DVR_InquestSetSecretKey(u, &r.key); }},
        {0x30e11, Words({1, 0x01020304}),
         [](int32_t u) { return ZAFO_DVR_InquestStreamEncrypt(u, 1, 0x01020304); }},
        {0x30d26, kInfo, [&](int32_t u) { return ZAFO_DVR_InquestSetSystemInfo(u, &r.info); }},
        {0x30d05, kRoomOnWire + Wire(90).Text(0, "hello"),
         [&](int32_t u) { return ZAFO_DVR_InquestSendMessage(u, &kRoom, &r.message); }},
    };
    ExpectCommandCases(device, user, cases);
}

TEST_F(InquestCommandsTest, RepliesBecomeTheCallersRecords) {
    ZAFO_DVR_INQUEST_CDRW_SCHEME scheme;
    std::memset(&scheme, 0xee, sizeof scheme);
    device.Reply(0x20c00, Wire(kScheme).Fill(268, 24, 0x55));
    EXPECT_OK(ZAFO_DVR_InquestGetCDRWScheme(user, &scheme));
    EXPECT_EQ(WireOf(scheme), Wire(368)
                                  .LittleU32(0, 368)
                                  .LittleU32(4, 0x01020304)
                                  .LittleU32(260, 5)
                                  .LittleU32(264, 6)
                                  .LittleU32(292, 7)
                                  .LittleU32(296, 8)
                                  .LittleU32(300, 9)
                                  .Fill(304, 64, 0xee));

    const Wire state = Wire(124).U32(0, 1).U32(76, 2).U32(92, 3).U8(96, 4).U16(100, 5).Fill(102, 5, 6);
    const Wire stateOnHost =
        Wire(124).LittleU32(0, 1).LittleU32(76, 2).LittleU32(92, 3).U8(96, 4).LittleU16(100, 5).Fill(102, 5,
                                                                                                     6);
    ZAFO_DVR_INQUEST_CDW_STATE writer;
    device.Reply(0x30d0d, Wire(state).Fill(107, 17, 0x55));
    EXPECT_OK(ZAFO_DVR_InquestGetCDWState(user, &writer));
    EXPECT_EQ(WireOf(writer), stateOnHost);
    device.Reply(0x30d2b, state);
    std::memset(&writer, 0xee, sizeof writer);
    EXPECT_OK(ZAFO_DVR_InquestGetCDWState_V30(user, &kRoom, &writer));
    EXPECT_EQ(WireOf(writer), stateOnHost);
    EXPECT_EQ(device.LastRequest(0x30d2b).body, kRoomOnWire);

    const Wire pipOnHost = Wire(28).Put(0, Hex("010203")).U8(20, 4).LittleU16(24, 5).LittleU16(26, 6);
    ZAFO_DVR_INQUEST_PIP_STATUS pip;
    device.Reply(0x30d0e, Wire(kPip).U8(3, 0x55));
    EXPECT_OK(ZAFO_DVR_InquestGetPIPStatus(user, &pip));
    EXPECT_EQ(WireOf(pip), pipOnHost);
    device.Reply(0x30d23, kPip);
    EXPECT_OK(ZAFO_DVR_InquestGetPIPStatus_V30(user, &kRoom, &pip));
    EXPECT_EQ(WireOf(pip), pipOnHost);
    EXPECT_EQ(device.LastRequest(0x30d23).body, kRoomOnWire);

    auto pipV40 = std::make_unique<ZAFO_DVR_INQUEST_PIP_STATUS_V40>();
    std::memset(pipV40.get(), 0xee, sizeof *pipV40);
    device.Reply(0x30d2d,
                 Wire(744).U16(0, 744).U8(4, 1).U8(7, 2).Put(700, Hex("03000000 0004 0005 0006 0007")));
    EXPECT_OK(ZAFO_DVR_InquestGetPIPStatus_V40(user, &kRoom, pipV40.get()));
    EXPECT_EQ(WireOf(*pipV40), Wire(744).U8(4, 1).U8(7, 2).Put(700, Hex("03000000 0400 0500 0600 0700")));
    EXPECT_EQ(device.LastRequest(0x30d2d).body, kRoomOnWire);

    ZAFO_DVR_INQUEST_SYSTEM_INFO info;
    device.Reply(0x30d25, Wire(kInfo).Fill(16, 28, 0x55).U8(232, 9));
    EXPECT_OK(ZAFO_DVR_InquestGetSystemInfo(user, &info));
    EXPECT_EQ(WireOf(info), Wire(320)
                                .LittleU32(0, 1)
                                .LittleU32(4, 2)
                                .LittleU32(8, 3)
                                .LittleU16(12, 4)
                                .LittleU16(14, 5)
                                .LittleU16(44, 6)
                                .LittleU16(46, 7)
                                .LittleU32(76, 8)
                                .Fill(200, 32, 'a')
                                .U8(233, 2)
                                .Fill(234, 3, 0xee)
                                .Fill(248, 32, 0xee)
                                .Put(280, Hex("0a010b0c0d")));

    uint32_t word = 0;
    device.Reply(0x30e13, Hex("01020304"));
    EXPECT_OK(ZAFO_DVR_InquestCheckSecretKey(user, &word));
    EXPECT_EQ(word, 0x01020304u);
    device.Reply(0x30e12, Words({7}));
    EXPECT_OK(ZAFO_DVR_InquestGetEncryptState(user, 5, &word));
    EXPECT_EQ(word, 7u);
    EXPECT_EQ(device.LastRequest(0x30e12).body, Words({5}));
}

TEST_F(InquestCommandsTest, OlderRecordersGetThePlainCommandsWithoutTheRoom) {
    const auto& r = records;
    ZAFO_DVR_INQUEST_CDW_STATE writer;
    ZAFO_DVR_INQUEST_PIP_STATUS pip;
    const struct {
        uint32_t roomCommand, plainCommand;
        Wire roomBody, plainBody;
        std::function<ZAFO_BOOL(int32_t)> call;
    } cases[] = {
        {0x30d22, 0x30d0a, kRoomOnWire + kFiles, kFiles,
         [&](int32_t u) { return ZAFO_DVR_InquestDeleteFile_V30(u, &kRoom, &r.files); }},
        {0x30d2a, 0x30d04, kRoomOnWire + Words({9}), Wire().LittleU32(0, 9),
         [](int32_t u) { return ZAFO_DVR_InquestStopCDW_V30(u, &kRoom, 9); }},
        {0x30d2b,
         0x30d0d,
         kRoomOnWire,
         {},
         [&](int32_t u) { return ZAFO_DVR_InquestGetCDWState_V30(u, &kRoom, &writer); }},
        {0x30d23,
         0x30d0e,
         kRoomOnWire,
         {},
         [&](int32_t u) { return ZAFO_DVR_InquestGetPIPStatus_V30(u, &kRoom, &pip); }},
        {0x30d24, 0x30d0f, kRoomOnWire + kPip, kPip,
         [&](int32_t u) { return ZAFO_DVR_InquestSetPIPStatus_V30(u, &kRoom, &r.pip); }},
    };
    for (const uint32_t version : {kRoomsVersion - 1, kRoomsVersion}) {
        Login({.version = version});
        for (const auto& c : cases) {
            const bool rooms = version >= kRoomsVersion;
            const uint32_t command = rooms ? c.roomCommand : c.plainCommand;
            SCOPED_TRACE(testing::Message() << std::hex << command);
            device.Reply(command, Wire());
            device.ClearRequests();
            EXPECT_OK(c.call(user));
            ASSERT_EQ(device.Commands(), std::vector<uint32_t>{command});
            EXPECT_EQ(device.LastRequest().body, rooms ? c.roomBody : c.plainBody);
        }
    }
}

TEST_F(InquestCommandsTest, MissingRecordsAndEmptyListsSendNothing) {
    auto& r = records;
    const auto pipV40 = std::make_unique<ZAFO_DVR_INQUEST_PIP_STATUS_V40>();
    ZAFO_DVR_INQUEST_FILE_LIST none{};
    uint32_t word = 0;
    for (const auto& call : std::initializer_list<std::function<ZAFO_BOOL()>>{
             [&] { return ZAFO_DVR_InquestGetCDRWScheme(user, nullptr); },
             [&] { return ZAFO_DVR_InquestSetCDRWScheme(user, nullptr); },
             [&] { return ZAFO_DVR_InquestDeleteFile(user, nullptr); },
             [&] { return ZAFO_DVR_InquestDeleteFile(user, &none); },
             [&] { return ZAFO_DVR_InquestDeleteFile_V30(user, &kRoom, &none); },
             [&] { return ZAFO_DVR_InquestDeleteFile_V30(user, nullptr, &r.files); },
             [&] { return ZAFO_DVR_InquestCDWByFile(user, &none); },
             [&] { return ZAFO_DVR_InquestStopCDW_V30(user, nullptr, 1); },
             [&] { return ZAFO_DVR_InquestGetCDWState(user, nullptr); },
             [&] { return ZAFO_DVR_InquestGetCDWState_V30(user, &kRoom, nullptr); },
             [&] { return ZAFO_DVR_InquestGetPIPStatus(user, nullptr); },
             [&] { return ZAFO_DVR_InquestSetPIPStatus_V30(user, nullptr, &r.pip); },
             [&] { return ZAFO_DVR_InquestGetPIPStatus_V40(user, nullptr, pipV40.get()); },
             [&] { return ZAFO_DVR_InquestSetPIPStatus_V40(user, &kRoom, pipV40.get()); },
             [&] { return ZAFO_DVR_InquestCheckSecretKey(user, nullptr); },
             [&] { return ZAFO_DVR_InquestSetSecretKey(user, nullptr); },
             [&] { return ZAFO_DVR_InquestGetEncryptState(user, 1, nullptr); },
             [&] { return ZAFO_DVR_InquestGetSystemInfo(user, nullptr); },
             [&] { return ZAFO_DVR_InquestSendMessage(user, &kRoom, nullptr); },
             [&] { return ZAFO_DVR_InquestSendMessage(user, nullptr, &r.message); },
             [&] { return ZAFO_DVR_InquestGetDeviceVersion(user, nullptr); },
             [&] { return ZAFO_DVR_SetSDKSecretKey(user, nullptr); },
         }) {
        EXPECT_FAILS(call(), ZAFO_ERR_PARAMETER);
    }
    EXPECT_FAILS(ZAFO_DVR_InquestCheckSecretKey(user + 1, &word), ZAFO_ERR_NOT_LOGGED_IN);
    EXPECT_TRUE(device.Commands().empty());
}

TEST_F(InquestCommandsTest, TheStreamKeyIsTheUsersOwnAndStaysHere) {
    const StreamKey key{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(GetLoginRecord(user)->streamKey, DefaultStreamKey());
    EXPECT_OK(ZAFO_DVR_SetSDKSecretKey(user, key.data()));
    EXPECT_EQ(GetLoginRecord(user)->streamKey, key);
    EXPECT_TRUE(device.Commands().empty());
}

TEST_F(InquestCommandsTest, OnlyAnUnsupportedVersionQueryTriesTheDiscWriter) {
    ZAFO_DVR_INQUEST_DEVICE_VERSION version;
    std::memset(&version, 0xee, sizeof version);
    device.Reply(0x30d28, 6, Wire());
    device.Reply(0x20c00, Wire(368));
    EXPECT_FAILS(ZAFO_DVR_InquestGetDeviceVersion(user, &version), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_EQ(device.Count(0x20c00), 0u);
    EXPECT_EQ(WireOf(version), Wire(64));

    device.Reply(0x30d28, 13, Wire());
    device.Reply(0x20c00, 6, Wire());
    EXPECT_FAILS(ZAFO_DVR_InquestGetDeviceVersion(user, &version), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_EQ(device.Count(0x20c00), 1u);
}

}  // namespace
}  // namespace quorvex::test
