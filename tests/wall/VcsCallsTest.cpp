#include <quorvex/config.h>
#include <quorvex/vcs.h>

#include <cstring>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using VcsCalls = DeviceTest;

const Wire kWindow = Wire(44)
                         .U32(0, 44)
                         .U8(4, 1)
                         .U8(5, 2)
                         .U16(6, 3)
                         .U32(8, 4)
                         .Words(12, {0x00050006, 0x00070008})
                         .Put(20, Hex("090A0B"))
                         .U32(24, 12);

TEST_F(VcsCalls, WindowListFitsTheArrayAndTheReply) {
    ZAFO_DVR_VCS_WINDOW windows[2]{};
    ZAFO_DVR_MATRIX_LIST list{.wSelector = 0x0102, .pItems = windows, .dwItemsSize = sizeof windows[0]};
    device.Reply(0x1119A2, Words({1}) + kWindow);
    ASSERT_OK(ZAFO_DVR_GetAllValidWinInfo(user, &list));
    EXPECT_EQ(device.LastRequest(0x1119A2).body, Hex("01020000"));
    EXPECT_EQ(list.dwSize, sizeof list);
    EXPECT_EQ(list.dwCount, 1u);
    const ZAFO_DVR_VCS_WINDOW& window = windows[0];
    EXPECT_EQ(window.dwSize, sizeof window);
    EXPECT_EQ(WireOf(window.byField4), Hex("0102"));
    EXPECT_EQ(window.wField6, 3);
    EXPECT_EQ(window.dwField8, 4u);
    EXPECT_EQ(window.wField12[3], 8);
    EXPECT_EQ(WireOf(window.byField20), Hex("090A0B"));
    EXPECT_EQ(window.dwField24, 12u);

    // Two windows announced: more than the array holds, and more than came.
    list.dwItemsSize = sizeof windows[0] - 1;
    EXPECT_FAILS(ZAFO_DVR_GetAllValidWinInfo(user, &list), ZAFO_ERR_BUFFER_TOO_SMALL);
    list.dwItemsSize = sizeof windows;
    device.Reply(0x1119A2, Words({2}) + kWindow);
    EXPECT_FAILS(ZAFO_DVR_GetAllValidWinInfo(user, &list), ZAFO_ERR_BUFFER_TOO_SMALL);
    device.Reply(0x1119A2, Words({1}) + Wire(kWindow).U32(0, 43));
    EXPECT_FAILS(ZAFO_DVR_GetAllValidWinInfo(user, &list), ZAFO_ERR_VERSION_MISMATCH);
    EXPECT_FAILS(ZAFO_DVR_GetAllValidWinInfo(user, nullptr), ZAFO_ERR_PARAMETER);
}

TEST_F(VcsCalls, InputStatusAndScreenListsSwapTheirWords) {
    ZAFO_DVR_VCS_INPUT_STATUS inputs[1]{};
    ZAFO_DVR_MATRIX_LIST list{.pItems = inputs, .dwItemsSize = sizeof inputs};
    device.Reply(0x1119AF, Words({1}) + Wire(80, 0x33).U16(0, 0x0102).U32(12, 0x03040506));
    ASSERT_OK(ZAFO_DVR_GetScreenInputStatus(user, &list));
    EXPECT_EQ(device.LastRequest(0x1119AF).body, Wire(4));
    EXPECT_EQ(WireOf(inputs[0]), Wire(80, 0x33).LittleU16(0, 0x0102).LittleU32(12, 0x03040506));

    ZAFO_DVR_VCS_DISPLAY_SCREEN screens[2]{};
    ZAFO_DVR_MATRIX_LIST screenList{.pItems = screens, .dwItemsSize = sizeof screens};
    const Wire screen = Wire(28, 0x44).U32(0, 0).U16(4, 0x0102).U32(8, 0x03040506);
    device.Reply(0x1119C8, Words({1}) + screen);
    ASSERT_OK(ZAFO_DVR_GetScreenList(user, &screenList));
    EXPECT_EQ(device.LastRequest(0x1119C8).body, Wire());
    EXPECT_EQ(screenList.dwItemsSize, sizeof screens[0]);
    EXPECT_EQ(WireOf(screens[0]),
              Wire(28, 0x44).LittleU32(0, 28).LittleU16(4, 0x0102).LittleU32(8, 0x03040506));
    screenList.pItems = nullptr;
    EXPECT_FAILS(ZAFO_DVR_GetScreenList(user, &screenList), ZAFO_ERR_PARAMETER);
}

TEST_F(VcsCalls, CountedListsMayAskForTheCountAlone) {
    ZAFO_DVR_VCS_LIST list{.dwSize = sizeof list};
    // The count must still be one that the reply bears out.
    device.Reply(0x1119AC, Words({3}) + Wire(3 * 1608));
    ASSERT_OK(ZAFO_DVR_GetPlanList(user, 9, &list));
    EXPECT_EQ(device.LastRequest(0x1119AC).body, Words({9}));
    EXPECT_EQ(list.dwCount, 3u);
    list.dwSize = 83;
    EXPECT_FAILS(ZAFO_DVR_GetPlanList(user, 9, &list), ZAFO_ERR_VERSION_MISMATCH);
    list.dwSize = sizeof list;
    ZAFO_DVR_VCS_PLAN plan{};
    list.pItems = &plan;
    EXPECT_FAILS(ZAFO_DVR_GetPlanList(user, 9, &list), ZAFO_ERR_PARAMETER);  // an array without its size
    EXPECT_EQ(device.Count(0x1119AC), 1u);

    // An older device sends its 224 signals without a count.
    Login({.version = 0x040028C0});
    device.Reply(0x1119B2, Wire(77064));
    ZAFO_DVR_VCS_LIST signals{.dwSize = sizeof signals};
    ASSERT_OK(ZAFO_DVR_GetInputSignalList(user, 2, &signals));
    EXPECT_EQ(signals.dwCount, 224u);
}

TEST_F(VcsCalls, ScreenControlsCarryTheArgumentsOfTheirType) {
    struct Case {
        uint32_t type;
        Wire arguments;
    };
    const Case cases[] = {{3, Hex("0500")}, {4, Hex("0506")}, {5, Hex("0506")}, {6, Hex("0000")}};
    device.Reply(0x1119B3);
    for (const Case& c : cases) {
        const ZAFO_DVR_VCS_SCREEN_CONTROL control{
            .dwSize = sizeof control, .dwType = c.type, .byField8 = 7, .byArguments = {5, 6}};
        ASSERT_OK(ZAFO_DVR_ScreenCtrl(user, 2, &control));
        EXPECT_EQ(device.LastRequest(0x1119B3).body,
                  Words({2}) + Wire(80).U32(0, 80).U32(4, c.type).U8(8, 7).Put(12, c.arguments))
            << c.type;
    }
    ZAFO_DVR_VCS_SCREEN_CONTROL wrong{.dwSize = 79};
    EXPECT_FAILS(ZAFO_DVR_ScreenCtrl(user, 2, &wrong), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_ScreenCtrl(user, 2, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x1119B3), std::size(cases));
}

TEST_F(VcsCalls, WindowTextAndPictureControls) {
    ZAFO_DVR_VCS_WINDOW window{};
    window = {.dwSize = 44,
              .byField4 = {1, 2},
              .wField6 = 3,
              .dwField8 = 4,
              .wField12 = {5, 6, 7, 8},
              .byField20 = {9, 10, 11},
              .dwField24 = 12};
    device.Reply(0x1119A4);
    ASSERT_OK(ZAFO_DVR_ScreenWinCtrl(user, 2, 6, &window));
    EXPECT_EQ(device.LastRequest(0x1119A4).body, Words({2, 6}) + kWindow);
    EXPECT_FAILS(ZAFO_DVR_ScreenWinCtrl(user, 2, 6, nullptr), ZAFO_ERR_PARAMETER);

    ZAFO_DVR_VCS_TEXT text{.dwSize = sizeof text};
    std::memset(text.byField4, 0x61, sizeof text.byField4);
    device.Reply(0x1119CA);
    ASSERT_OK(ZAFO_DVR_TextShowCtrl(user, 2, &text));
    EXPECT_EQ(device.LastRequest(0x1119CA).body, Words({2, 40}) + Wire(36, 0x61));
    text.dwSize = 41;
    EXPECT_FAILS(ZAFO_DVR_TextShowCtrl(user, 2, &text), ZAFO_ERR_PARAMETER);

    device.Reply(0x11131B);
    ASSERT_OK(ZAFO_DVR_PicControl(user, 1, 2, 3));
    EXPECT_EQ(device.LastRequest(0x11131B).body, Hex("01020300"));

    const ZAFO_DVR_VCS_DISPLAY_SCREEN relation{
        .dwSize = 28, .wField4 = 0x0102, .byField6 = 3, .byField7 = 4, .dwField8 = 5, .byField12 = {6}};
    device.Reply(0x1119C9);
    ASSERT_OK(ZAFO_DVR_SetScreenRelation(user, &relation));
    EXPECT_EQ(device.LastRequest(0x1119C9).body, Wire(28).U32(0, 28).U16(4, 0x0102).U8(6, 3).U32(8, 5));
    ZAFO_DVR_VCS_DISPLAY_SCREEN wrong = relation;
    wrong.dwSize = 27;
    EXPECT_FAILS(ZAFO_DVR_SetScreenRelation(user, &wrong), ZAFO_ERR_PARAMETER);
}

TEST_F(VcsCalls, AddedSignalAnswersWithThreeWords) {
    ZAFO_DVR_VCS_NETWORK_SIGNAL signal{.dwSize = sizeof signal, .sName = "door"};
    std::strcpy(signal.struDecode.struSource.struAddress.sIPv4, "10.1.2.3");
    device.Reply(0x1119CD, Wire(104, 0x55).U32(0, 104).U32(4, 7).U32(36, 8).U32(40, 9));
    ZAFO_DVR_VCS_DEVICE_ID result{};
    ASSERT_OK(ZAFO_DVR_AddNetSignal(user, &signal, &result, sizeof result));
    // The embedded record's address goes first part first here.
    EXPECT_EQ(device.LastRequest(0x1119CD).body,
              Wire(352).U32(0, 352).Text(4, "door").U32(36, 252).Put(140, Hex("0A010203")));
    EXPECT_EQ(WireOf(result), Wire(104).LittleU32(0, 104).LittleU32(4, 7).LittleU32(36, 8).LittleU32(40, 9));
    EXPECT_FAILS(ZAFO_DVR_AddNetSignal(user, &signal, &result, sizeof result - 1), ZAFO_ERR_PARAMETER);
    device.Reply(0x1119CD, Wire(104).U32(0, 103));
    EXPECT_FAILS(ZAFO_DVR_AddNetSignal(user, &signal, &result, sizeof result), ZAFO_ERR_VERSION_MISMATCH);
}

// A device of the system, on the wire: its kind picks what fills the area from 320.
Wire DeviceItem(uint8_t kind, const Wire& area) {
    return Wire(1780)
        .U32(0, 1780)
        .Words(4, {1, 2})
        .U8(14, kind)
        .Text(32, "dev")
        .Put(68 + 4, Hex("0A010203"))
        .U16(68 + 76, 8000)
        .Text(272, "tail")
        .Put(320, area)
        .U32(1728, 9);
}

TEST_F(VcsCalls, DeviceListFillsEachDeviceByItsKind) {
    Wire parts(1408);
    for (uint8_t k = 0; k < 16; ++k)
        parts.U32(88 * k, 88).U8(88 * k + 4, k).Fill(88 * k + 5, 3, 0xEE).Text(88 * k + 8, "part");
    const Wire signal = Wire(352).U32(0, 352).Text(4, "door").U32(36, 252).Put(36 + 104, Hex("0A020304"));
    device.Reply(0x1119C1, Words({2}) + DeviceItem(1, parts) + DeviceItem(5, signal));
    Wire items(2 * 2500, 0xEE);
    ZAFO_DVR_VCS_DEVICE_LIST list{.pItems = items.data(), .dwItemsSize = items.Size32()};
    ASSERT_OK(ZAFO_DVR_GetDevList(user, &list));
    EXPECT_EQ(list.dwItemSize, 2500u);
    EXPECT_EQ(list.dwCount, 2u);
    const Wire first = items.Slice(0, 2500);
    EXPECT_EQ(first.LittleU32At(0), 2500u);
    EXPECT_EQ(first.LittleU32At(8), 2u);
    EXPECT_EQ(first.U8At(14), 1);
    EXPECT_EQ(first.TextAt(32), "dev");
    EXPECT_EQ(first.LittleU32At(64), 464u);
    EXPECT_EQ(first.TextAt(64 + 8), "10.1.2.3");
    EXPECT_EQ(first.LittleU16At(64 + 440), 8000);
    EXPECT_EQ(first.LittleU32At(528), 464u);
    EXPECT_EQ(first.TextAt(992), "tail");
    EXPECT_EQ(first.Slice(1040 + 88 * 15, 12), Wire(12).LittleU32(0, 88).U8(4, 15).Text(8, "part"));
    EXPECT_EQ(first.LittleU32At(2448), 9u);
    EXPECT_EQ(first.Slice(2452), Wire(48));
    const Wire second = items.Slice(2500);
    EXPECT_EQ(second.LittleU32At(1040), 592u);
    EXPECT_EQ(second.TextAt(1044), "door");
    EXPECT_EQ(second.TextAt(1040 + 36 + 4 + 220), "10.2.3.4");  // first part first, as in every signal

    device.Reply(0x1119C1, Words({1}) + DeviceItem(1, Wire(parts).U32(88 * 3, 87)));
    EXPECT_FAILS(ZAFO_DVR_GetDevList(user, &list), ZAFO_ERR_VERSION_MISMATCH);
}

TEST_F(VcsCalls, ScreenRemoteControlTakesTheNewerFormFromItsVersion) {
    const ZAFO_DVR_VCS_SCREEN_REMOTE remote{80, {1, 2, 3, 4}, 4, {5, 6}};
    device.Reply(0x1119BB);
    ASSERT_OK(ZAFO_DVR_RemoteControl(user, ZAFO_CONTROL_VCS_SCREEN, &remote, sizeof remote));
    EXPECT_EQ(device.LastRequest(0x1119BB).body,
              Wire(80).U16(0, 80).U8(2, 1).Put(4, Hex("01020304")).U32(8, 4).Put(12, Hex("0506")));
    EXPECT_FAILS(ZAFO_DVR_RemoteControl(user, ZAFO_CONTROL_VCS_SCREEN, &remote, sizeof remote - 1),
                 ZAFO_ERR_PARAMETER);
    ZAFO_DVR_VCS_SCREEN_REMOTE wrong = remote;
    wrong.dwSize = 81;
    EXPECT_FAILS(ZAFO_DVR_RemoteControl(user, ZAFO_CONTROL_VCS_SCREEN, &wrong, sizeof wrong),
                 ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x1119BB), 1u);
}

}  // namespace
}  // namespace quorvex::test
