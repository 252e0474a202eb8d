/*
 * Runs the matrix control calls against a simulated device and compares the exact bytes that cross
 * the link. A test scripts the device's answer to a command number, makes the call, then inspects
 * the recorded request or the caller's record. Numbers wider than a byte travel high byte first.
 * Reply scripts a single answer; the file and logo uploads need a handler given to On, because
 * data follows the first answer.
 */
#include <quorvex/decoder_channels.h>
#include <quorvex/decoder_display.h>
#include <quorvex/matrix_control.h>

#include <functional>

#include "base/error/LastError.h"
#include "support/DeviceTest.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

using MatrixControl = DeviceTest;

struct SentCall {
    const char* name;
    uint32_t command;
    std::function<ZAFO_BOOL(int32_t user)> call;
    Wire body;
};

TEST_F(MatrixControl, SmallCommandsSendTheirValuesInOrder) {
    // The size 99 does not travel: the expected body has 20 there, so the library writes the size
    // itself. The zoom and channel records below show the same, with 1 against 40 and 3 against
    // 72.
    ZAFO_DVR_MATRIX_ALARM_SHOW_MODE mode{.dwSize = 99, .byField4 = 4, .wField6 = 0x0607, .byField16 = 0x16};
    mode.byField8[0] = 8;
    mode.byField8[7] = 15;
    ZAFO_DVR_MATRIX_SWITCH change{.dwField0 = 1, .dwField4 = 2, .wField10 = 0x0A0B, .dwField12 = 12};
    change.byField8[1] = 9;
    change.byField16[19] = 35;
    ZAFO_DVR_MATRIX_SPAN_SWITCH span{};
    span.byField0[0] = 1;
    // Byte 32 belongs to the call's second argument, so this 99 is replaced by 7 on the wire.
    span.byField32 = 99;
    span.byField33[30] = 63;
    ZAFO_DVR_MATRIX_SCREEN_ZOOM zoom{.dwSize = 1, .dwField4 = {1, 2, 3, 4, 5, 6}, .byField28 = 28};
    ZAFO_DVR_MATRIX_DEC_CHAN_CFG channel{.dwSize = 3, .byField4 = 4, .byField5 = 5};
    channel.byField6[65] = 71;
    // Several calls send their first number as one byte and three zero bytes, and later numbers as
    // full words: 5 and 7 become 05000000 00000007. The high part of such a first number is lost,
    // so 0x101 goes out as 01000000.
    const SentCall calls[] = {
        {"alarm show mode", 0x40552, [&](int32_t u) { return ZAFO_DVR_MatrixSetAlarmShowMode(u, &mode); },
         Wire(20).U32(0, 20).U8(4, 4).U16(6, 0x0607).U8(8, 8).U8(15, 15).U8(16, 0x16)},
        {"alarm show control", 0x40559, [](int32_t u) { return ZAFO_DVR_MatrixAlarmShowControl(u, 5, 7); },
         Hex("05000000 00000007")},
        {"alarm turn", 0x4055A, [](int32_t u) { return ZAFO_DVR_MatrixAlarmTurn(u, 2, 0x01020304); },
         Hex("02000000 01020304")},
        {"joined record", 0x111208, [](int32_t u) { return ZAFO_DVR_AlarmJoinedRecord(u, 1, 2, 3, 4); },
         Words({1, 2, 3, 4})},
        {"start switch", 0x111209, [&](int32_t u) { return ZAFO_DVR_MatrixStartSwitch(u, &change); },
         Wire(36).Words(0, {1, 2}).U8(9, 9).U16(10, 0x0A0B).U32(12, 12).U8(35, 35)},
        {"span switch", 0x111204, [&](int32_t u) { return ZAFO_DVR_MatrixSpanSwitch(u, 7, &span); },
         Wire(64).U8(0, 1).U8(32, 7).U8(63, 63)},
        {"screen zoom", 0x111903, [&](int32_t u) { return ZAFO_DVR_ScreenZoomIn(u, &zoom); },
         Wire(40).Words(0, {40, 1, 2, 3, 4, 5, 6}).U8(28, 28)},
        {"display control", 0x4053D, [](int32_t u) { return ZAFO_DVR_MatrixDiaplayControl(u, 0x101, 2, 3); },
         Hex("01000000 02000000 03000000")},
        {"picture adjust", 0x111207, [](int32_t u) { return ZAFO_DVR_MatrixPicAdjust(u, 0x102, 5, 6); },
         Hex("02000000 00000005 00000006")},
        {"logo switch", 0x40542, [](int32_t u) { return ZAFO_DVR_LogoSwitch(u, 3, 1); },
         Hex("03000000 00000001")},
        {"decode channel", 0x40544, [&](int32_t u) { return ZAFO_DVR_MatrixSetDecChanCfg(u, 2, &channel); },
         Hex("02000000") + Wire(72).U32(0, 72).U8(4, 4).U8(5, 5).U8(71, 71)},
    };
    for (const SentCall& sent : calls) {
        SCOPED_TRACE(sent.name);
        device.Reply(sent.command);
        // A stale error is planted first, so the later check proves that a successful call clears
        // it.
        SetLastError(ZAFO_ERR_PARAMETER);
        ASSERT_OK(sent.call(user));
        EXPECT_EQ(LastError(), ZAFO_ERR_NONE);
        EXPECT_EQ(device.LastRequest(sent.command).body, sent.body);
    }
    EXPECT_FAILS(ZAFO_DVR_MatrixSpanSwitch(user, 7, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_MatrixSetDecChanCfg(user, 2, nullptr), ZAFO_ERR_PARAMETER);
}

TEST_F(MatrixControl, SmallRepliesReachTheCaller) {
    // The reply claims a size of 7, yet the call succeeds and the caller reads 20. The size in
    // this reply is not checked.
    device.Reply(0x40553, Wire(20).U32(0, 7).U8(4, 4).U16(6, 0x0607).U8(8, 8).U8(16, 16));
    ZAFO_DVR_MATRIX_ALARM_SHOW_MODE mode;
    ASSERT_OK(ZAFO_DVR_MatrixGetAlarmShowMode(user, &mode));
    EXPECT_EQ(mode.dwSize, 20u);
    EXPECT_EQ(mode.wField6, 0x0607);
    EXPECT_EQ(mode.byField8[0], 8);
    EXPECT_EQ(mode.byField16, 16);

    device.Reply(0xB0002, Words({5, 0x01020304}));
    uint32_t first = 0, second = 0;
    ASSERT_OK(ZAFO_DVR_GetGlobalNum(user, &first, &second));
    EXPECT_EQ(first, 5u);
    EXPECT_EQ(second, 0x01020304u);
    EXPECT_FAILS(ZAFO_DVR_GetGlobalNum(user, &first, nullptr), ZAFO_ERR_PARAMETER);
    // The user is checked before the pointers.
    EXPECT_FAILS(ZAFO_DVR_GetGlobalNum(user + 1, &first, nullptr), ZAFO_ERR_NOT_LOGGED_IN);

    device.Reply(0x40543, Wire(72).U32(0, 72).U8(4, 4).U8(5, 5).U8(71, 71));
    ZAFO_DVR_MATRIX_DEC_CHAN_CFG channel;
    ASSERT_OK(ZAFO_DVR_MatrixGetDecChanCfg(user, 0x201, &channel));
    EXPECT_EQ(device.LastRequest(0x40543).body, Hex("01000000"));
    EXPECT_EQ(WireOf(channel), Wire(72).LittleU32(0, 72).U8(4, 4).U8(5, 5).U8(71, 71));
    // This reply does have its size checked: 71 instead of 72 is refused, unlike the alarm mode
    // above.
    device.Reply(0x40543, Wire(72).U32(0, 71));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetDecChanCfg(user, 1, &channel), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(MatrixControl, WideChannelNumbersTravelAsWords) {
    // With byte 64 of the login data set to 0x40, the logo command sends 0x102 as a full word.
    // Under the default login, the table test above sees it send one byte and three zeros.
    Login({.loginBytes = {{64, 0x40}}});
    device.Reply(0x40542);
    ASSERT_OK(ZAFO_DVR_LogoSwitch(user, 0x102, 1));
    EXPECT_EQ(device.LastRequest(0x40542).body, Hex("00000102 00000001"));
    // The display command of the first generation always sends a byte.
    device.Reply(0x4053B, Wire(48));
    ZAFO_DVR_MATRIX_DISPLAY_CFG display;
    ASSERT_OK(ZAFO_DVR_MatrixGetDisplayCfg(user, 0x102, &display));
    EXPECT_EQ(device.LastRequest(0x4053B).body, Hex("02000000"));
}

TEST_F(MatrixControl, AnOfflineSplitterGetsTheBuiltInProtocols) {
    device.Reply(0x4055D, 89);
    ZAFO_DVR_PTZ_PROTOCOL_LIST list{};
    EXPECT_FAILS(ZAFO_DVR_GetPTZProtocol_Ex(user, 3, &list), ZAFO_ERR_SPLITTER_OFFLINE);
    EXPECT_EQ(device.LastRequest(0x4055D).body, Words({3}));
    EXPECT_EQ(list.dwSize, sizeof list);
    EXPECT_EQ(list.dwCount, 61u);
    EXPECT_EQ(list.struProtocol[9].dwType, 9u);
    EXPECT_STREQ(reinterpret_cast<const char*>(list.struProtocol[9].sName), "PELCO-D");
    EXPECT_STREQ(reinterpret_cast<const char*>(list.struProtocol[60].sName), "YAAN-2");

    // Only status 89 brings the built-in list along with the failure. After status 5 the zeroed
    // record has to stay empty.
    ZAFO_DVR_PTZ_PROTOCOL_LIST untouched{};
    device.Reply(0x4055D, 5);
    EXPECT_FAILS(ZAFO_DVR_GetPTZProtocol_Ex(user, 3, &untouched), ZAFO_ERR_OPERATION_DENIED);
    EXPECT_EQ(untouched.dwCount, 0u);

    // The wire form is 8 bytes of head, with the count at 4, then entries of 20 bytes, each a type
    // word and a name. Entry 1 starts at 28 and its name at 32; 4008 bytes make room for 200
    // entries.
    device.Reply(0x4055D, Wire(4008).U32(4, 2).U32(8 + 20, 7).Text(8 + 24, "ABC"));
    ASSERT_OK(ZAFO_DVR_GetPTZProtocol_Ex(user, 3, &list));
    EXPECT_EQ(list.dwCount, 2u);
    EXPECT_EQ(list.struProtocol[1].dwType, 7u);
    EXPECT_STREQ(reinterpret_cast<const char*>(list.struProtocol[1].sName), "ABC");
    // Entry 2 was among the 61 filled in above, so a zero type shows that the earlier list does
    // not linger past the new count.
    EXPECT_EQ(list.struProtocol[2].dwType, 0u);
}

TEST_F(MatrixControl, AConfigurationFileTravelsBehindItsHeader) {
    const ZAFO_DVR_MATRIX_CONFIG_FILE_ID id{.dwField0 = 1, .dwField4 = 0x0203, .byField8 = 9};
    const Wire file = Pattern(300);
    const Wire whole = Words({1, 0x0203}).U8(8, 9).U32(12, 300) + file;
    Recorder<Wire> received;
    device.On(0x1111ED, [&](const sim::Request& request, sim::Connection& link) {
        link.Reply();
        // The length still to read is worked out from what already came, so the check holds
        // wherever the library splits header and file between request and stream.
        received.Add(request.body + link.Read(whole.size() - request.body.size()));
        link.Reply();
    });
    ASSERT_OK(ZAFO_DVR_MatrixSetConfigFile(user, &id, file.data(), file.Size32()));
    EXPECT_EQ(received.Next(), whole);

    EXPECT_FAILS(ZAFO_DVR_MatrixSetConfigFile(user, &id, nullptr, 300), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_MatrixSetConfigFile(user, &id, file.data(), 0), ZAFO_ERR_PARAMETER);
    // The data is checked before the user.
    EXPECT_FAILS(ZAFO_DVR_MatrixSetConfigFile(user + 1, &id, file.data(), 0), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_MatrixSetConfigFile(user, nullptr, file.data(), 300), ZAFO_ERR_PARAMETER);
    // This length plus the 16 header bytes is exactly 2 to the power 32, which wraps to 0 in 32
    // bits. It has to be refused before the data is read, since the file holds only 300 bytes.
    EXPECT_FAILS(ZAFO_DVR_MatrixSetConfigFile(user, &id, file.data(), UINT32_MAX - 15), ZAFO_ERR_PARAMETER);

    device.On(0x1111ED, [](const sim::Request&, sim::Connection& link) { link.Reply(5); });
    EXPECT_FAILS(ZAFO_DVR_MatrixSetConfigFile(user, &id, file.data(), file.Size32()),
                 ZAFO_ERR_OPERATION_DENIED);
}

TEST_F(MatrixControl, AConfigurationFileIsReadIntoTheCallersBuffer) {
    const ZAFO_DVR_MATRIX_CONFIG_FILE_ID id{.dwField0 = 1, .dwField4 = 2, .byField8 = 3};
    const Wire file = Pattern(100);
    device.Reply(0x1111EC, file);
    Wire buffer(200);
    uint32_t length = 0;
    ASSERT_OK(ZAFO_DVR_MatrixGetConfigFile(user, &id, buffer.data(), buffer.Size32(), &length));
    // The request is the identifier alone, with byField8 padded to four bytes. No length follows
    // it, as one does when setting.
    EXPECT_EQ(device.LastRequest(0x1111EC).body, Hex("00000001 00000002 03000000"));
    EXPECT_EQ(length, 100u);
    EXPECT_EQ(buffer.Slice(0, 100), file);

    device.Reply(0x1111EC, Pattern(201));
    EXPECT_FAILS(ZAFO_DVR_MatrixGetConfigFile(user, &id, buffer.data(), buffer.Size32(), &length),
                 ZAFO_ERR_BUFFER_TOO_SMALL);

    for (const auto& [data, size] : {std::pair<void*, uint32_t>{nullptr, 200}, {buffer.data(), 0}}) {
        EXPECT_FAILS(ZAFO_DVR_MatrixGetConfigFile(user, &id, data, size, &length), ZAFO_ERR_PARAMETER);
    }
    EXPECT_FAILS(ZAFO_DVR_MatrixGetConfigFile(user, &id, buffer.data(), 200, nullptr), ZAFO_ERR_PARAMETER);
}

// Holds the caller's logo record and the bytes expected for it. The header starts with the number
// passed to the call, here 7, so the record's fields sit 4 bytes later on the wire: byField16
// travels at byte 20.
class LogoUpload : public DeviceTest {
protected:
    const ZAFO_DVR_MATRIX_LOGO_INFO logo{.dwField0 = 1,
                                         .dwField4 = 2,
                                         .wField8 = 3,
                                         .wField10 = 4,
                                         .byField16 = 5,
                                         .byField17 = 6,
                                         .dwPictureLength = 50};
    // The size must match dwPictureLength, since the upload call takes no length of its own.
    const Wire picture = Pattern(50);
    const Wire header = Hex("07000000 00000001 00000002 0003 0004 00000000 0506 000000000000 00000032");
};

TEST_F(LogoUpload, SendsTheHeaderThenThePicture) {
    Recorder<Wire> received;
    device.On(0x4053E, [&](const sim::Request& request, sim::Connection& link) {
        received.Add(request.body);
        link.Reply();
        received.Add(link.Read(picture.size()));
        link.Reply(1);
    });
    ASSERT_OK(ZAFO_DVR_UploadLogo(user, 7, &logo, picture.data()));
    EXPECT_EQ(received.Next(), header);
    EXPECT_EQ(received.Next(), picture);

    // Now the header is accepted and the refusal comes after the picture, so the second reply has
    // to be looked at too.
    device.On(0x4053E, [&](const sim::Request&, sim::Connection& link) {
        link.Reply();
        link.Read(picture.size());
        link.Reply(5);
    });
    EXPECT_FAILS(ZAFO_DVR_UploadLogo(user, 7, &logo, picture.data()), ZAFO_ERR_OPERATION_DENIED);
    EXPECT_FAILS(ZAFO_DVR_UploadLogo(user, 7, nullptr, picture.data()), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_UploadLogo(user, 7, &logo, nullptr), ZAFO_ERR_PARAMETER);
}

// A refusal in the first reply ends the upload. With status 30 the device has also forgotten its
// logins, so the library logs in again but still fails the call.
TEST_F(LogoUpload, ARefusedHeaderSendsNoPicture) {
    Recorder<Wire> after;
    for (const uint32_t status : {5u, 30u}) {
        SCOPED_TRACE(status);
        // The status is captured by copy because the stored handler may outlive this pass of the
        // loop.
        device.On(0x4053E, [&, status](const sim::Request&, sim::Connection& link) {
            if (status == 30) device.ForgetLogins();
            link.Reply(status);
            after.Add(link.ReadToEnd());
        });
        const uint32_t session = device.LastSession();
        EXPECT_FAILS(ZAFO_DVR_UploadLogo(user, 7, &logo, picture.data()),
                     status == 5 ? ZAFO_ERR_OPERATION_DENIED : ZAFO_ERR_NO_SUCH_USER);
        EXPECT_EQ(after.Next(), Wire());
        EXPECT_EQ(device.LastSession() != session, status == 30);  // logged in again, not repeated
    }
}

}  // namespace
}  // namespace quorvex::test
