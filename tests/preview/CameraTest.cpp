/*
 * Drives the camera calls against a simulated device and compares the exact bytes that each sends,
 * or the values that it reads out of a prepared reply. A command may go out under the login, under
 * a live view's handle, or on the live view's own link, and one body is expected from all of them.
 * Replies are set on the device before the call that needs them, and LastRequest or the link's
 * WaitForRequest then shows what arrived. Replies that are too short or too long, and bad
 * arguments, are checked next to the good ones.
 */
#include <quorvex/ptz.h>

#include "PreviewTest.h"

namespace quorvex::test {
namespace {

using Camera = PreviewTest;

TEST_F(Camera, EachCommandTakesAllThreeWays) {
    auto& link = Play(nullptr);
    device.OnUnknown(sim::Answer());
    using Call = std::function<ZAFO_BOOL()>;
    // `other` and `plain` must each raise the device's own count of the command by one, while
    // `onLink` is looked for on the live view's link instead. Leaving `onLink` out skips that last
    // part, for commands that have no such form.
    const auto check = [&](uint32_t command, const Wire& body, const Call& other, const Call& plain,
                           const Call& onLink = {}) {
        for (const Call& call : {other, plain}) {
            const size_t before = device.Count(command);
            EXPECT_OK(call());
            EXPECT_EQ(device.Count(command), before + 1);
            EXPECT_EQ(device.LastRequest(command).body, body);
        }
        if (!onLink) return;
        EXPECT_OK(onLink());
        EXPECT_EQ(link.WaitForRequest(command).body, body);
    };
    // A stop sends the command's bitwise complement: 21 is 0x15, and its complement is 0xffffffea.
    // The first call passes 2 where the others pass 1, and still sends a stop.
    check(
        0x30200, Hex("00000001 ffffffea"), [&] { return ZAFO_DVR_PTZControl_Other(user, 1, 21, 2); },
        [&] { return ZAFO_DVR_PTZControl(view, 21, 1); },
        [&] { return ZAFO_DVR_PTZControl_EX(view, 21, 1); });
    check(
        0x30203, Words({1, 21, 7}), [&] { return ZAFO_DVR_PTZControlWithSpeed_Other(user, 1, 21, 0, 7); },
        [&] { return ZAFO_DVR_PTZControlWithSpeed(view, 21, 0, 7); },
        [&] { return ZAFO_DVR_PTZControlWithSpeed_EX(view, 21, 0, 7); });
    check(
        0x30200, Words({1, 39, 5}), [&] { return ZAFO_DVR_PTZPreset_Other(user, 1, 39, 5); },
        [&] { return ZAFO_DVR_PTZPreset(view, 39, 5); }, [&] { return ZAFO_DVR_PTZPreset_EX(view, 39, 5); });
    // Three numbers share the last word: 1 in the top byte, 2 in the next, and 5 in the low 16
    // bits.
    check(
        0x30200, Words({1, 30, 0x01020005}), [&] { return ZAFO_DVR_PTZCruise_Other(user, 1, 30, 1, 2, 5); },
        [&] { return ZAFO_DVR_PTZCruise(view, 30, 1, 2, 5); },
        [&] { return ZAFO_DVR_PTZCruise_EX(view, 30, 1, 2, 5); });
    check(
        0x30200, Words({1, 34}), [&] { return ZAFO_DVR_PTZTrack_Other(user, 1, 34); },
        [&] { return ZAFO_DVR_PTZTrack(view, 34); }, [&] { return ZAFO_DVR_PTZTrack_EX(view, 34); });
    // The length of the text is not part of the body: the two words are the same for "abc" and,
    // further down, for an empty text.
    check(
        0x30601, Words({2, 1}) + Text("abc"), [&] { return ZAFO_DVR_TransPTZ_Other(user, 1, "abc", 3); },
        [&] { return ZAFO_DVR_TransPTZ(view, "abc", 3); },
        [&] { return ZAFO_DVR_TransPTZ_EX(view, "abc", 3); });
    check(
        0x30201, Words({1}), [&] { return ZAFO_DVR_GetPTZCtrl_Other(user, 1); },
        [&] { return ZAFO_DVR_GetPTZCtrl(view); });
    const ZAFO_DVR_PTZ_ZOOM_FRAME frame{{2, 3, 4, 5, 6}};
    check(
        0x30290, Words({1, 2, 3, 4, 5, 6}), [&] { return ZAFO_DVR_PTZSelZoomIn_EX(user, 1, &frame); },
        [&] { return ZAFO_DVR_PTZSelZoomIn(view, &frame); });
    // The two calls differ in their levels and still send the same bytes, because levels outside 1
    // to 10 are pulled in: 0 and 1 both give 00, 10 and 11 both give ff, and 6 gives 80.
    check(
        0x30008, Hex("00000001 00 00 80 ff"), [&] { return ZAFO_DVR_SetVideoEffect(user, 1, 0, 1, 6, 11); },
        [&] { return ZAFO_DVR_ClientSetVideoEffect(view, 1, 0, 6, 10); });

    // Only the plain form on the link insists on a stop of 0 or 1.
    EXPECT_OK(ZAFO_DVR_PTZControlWithSpeed_EX(view, 21, 2, 7));
    EXPECT_EQ(link.WaitForRequest(0x30203).body, Hex("00000001 ffffffea 00000007"));
    EXPECT_OK(ZAFO_DVR_TransPTZ_Other(user, 1, "", 0));
    EXPECT_EQ(device.LastRequest(0x30601).body, Words({2, 1}));

    EXPECT_FAILS(ZAFO_DVR_PTZControl_EX(view, 21, 2), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_PTZControl(512, 21, 0), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_TransPTZ(view, nullptr, 0), ZAFO_ERR_PARAMETER);
    // The text follows 8 bytes of words. UINT32_MAX - 7 plus 8 wraps to 0 in 32 bits, so the
    // length has to be refused before it is added.
    EXPECT_FAILS(ZAFO_DVR_TransPTZ_EX(view, "", UINT32_MAX - 7), ZAFO_ERR_PARAMETER);
}

TEST_F(Camera, OlderDevicesCountCruisesFromZero) {
    Login({.version = 0x0300209B});
    device.Reply(0x30200);
    EXPECT_OK(ZAFO_DVR_PTZCruise_Other(user, 1, 30, 1, 2, 0));
    // Route 1 and point 2 go out as 00 and 01. With command 30 the last number is lowered too, so
    // 0 becomes ffff, while command 31 below sends its 5 unchanged.
    EXPECT_EQ(device.LastRequest(0x30200).body, Hex("00000001 0000001e 00 01 ffff"));
    EXPECT_OK(ZAFO_DVR_PTZCruise_Other(user, 1, 31, 1, 2, 5));
    EXPECT_EQ(device.LastRequest(0x30200).body, Hex("00000001 0000001f 00 01 0005"));
}

TEST_F(Camera, ReadsACruiseAndTheProtocols) {
    device.Reply(0x30210, Pattern(128));
    Wire route(128);
    EXPECT_OK(ZAFO_DVR_GetPTZCruise(user, 1, 2, route.data()));
    EXPECT_EQ(route, Pattern(128));
    EXPECT_EQ(device.LastRequest(0x30210).body, Words({1, 2}));
    // The call is given no buffer size. The reply must fit 128 bytes, and one byte more is
    // refused.
    device.Reply(0x30210, Pattern(129));
    EXPECT_FAILS(ZAFO_DVR_GetPTZCruise(user, 1, 2, route.data()), ZAFO_ERR_BUFFER_TOO_SMALL);

    ZAFO_DVR_PTZ_PROTOCOL_LIST list{};
    // Entries of 20 bytes start at offset 4, so the last of 200 lies at 4 + 199 * 20 = 3984 and
    // the count follows at 4004. The count of 201 is one more than the list can hold and comes
    // back as 200.
    device.Reply(0x111080, Wire(4008).U32(0, 4008).U32(3984, 9).Text(3988, "last").U32(4004, 201));
    ASSERT_OK(ZAFO_DVR_GetPTZProtocol(user, &list));
    EXPECT_EQ(list.dwSize, 4016u);
    EXPECT_EQ(list.dwCount, 200u);
    EXPECT_EQ(list.struProtocol[199].dwType, 9u);

    // The reply claims 4008 bytes but brings 4004; the length that really came decides.
    device.Reply(0x111080, Wire(4004).U32(0, 4008));
    EXPECT_FAILS(ZAFO_DVR_GetPTZProtocol(user, &list), ZAFO_ERR_VERSION_MISMATCH);
    // When the device answers 13, the library fills in 103 protocols of its own. Entries beyond
    // those keep what the caller's list held, hence "last" from the earlier reply.
    device.Reply(0x111080, 13);
    ASSERT_OK(ZAFO_DVR_GetPTZProtocol(user, &list));
    EXPECT_EQ(list.dwCount, 103u);
    EXPECT_STREQ(list.struProtocol[102].sName, "Protocol 102");
    EXPECT_STREQ(list.struProtocol[199].sName, "last");
}

TEST_F(Camera, ReadsLevelsAndAsksForKeyFrames) {
    Play(nullptr);
    // Four bytes become four levels: 0x18 is still level 1, 0x19 is the first value of level 2,
    // and ff gives 10.
    device.Reply(0x30007, Wire(Hex("00 18 19 ff")));
    std::array<uint32_t, 4> levels{};
    auto& [a, b, c, d] = levels;
    EXPECT_FAILS(ZAFO_DVR_ClientGetVideoEffect(view, &a, nullptr, &c, &d), ZAFO_ERR_PARAMETER);
    ASSERT_OK(ZAFO_DVR_ClientGetVideoEffect(view, &a, &b, &c, &d));
    EXPECT_EQ(levels, (std::array<uint32_t, 4>{1, 1, 2, 10}));
    // Unlike the form on a live view, this one takes null for the levels that the caller does not
    // want.
    EXPECT_OK(ZAFO_DVR_GetVideoEffect(user, 1, nullptr, nullptr, nullptr, &a));
    EXPECT_EQ(a, 10u);
    device.Reply(0x30007, Wire(3));
    EXPECT_FAILS(ZAFO_DVR_ClientGetVideoEffect(view, &a, &b, &c, &d), ZAFO_ERR_VERSION_MISMATCH);

    device.OnUnknown(sim::Answer());
    EXPECT_OK(ZAFO_DVR_MakeKeyFrame(user, 1) && ZAFO_DVR_MakeKeyFrameSub(user, 2) &&
              ZAFO_DVR_ZeroMakeKeyFrame(user, 3) && ZAFO_DVR_ZeroTurnOver(user, 4, 5));
    // The numbers 1 to 5 each occur once among the arguments, so the joined bodies show that every
    // call sent its own.
    EXPECT_EQ(device.LastRequest(0x90100).body + device.LastRequest(0x90101).body +
                  device.LastRequest(0x1110CA).body + device.LastRequest(0x1110C6).body,
              Words({1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace quorvex::test
