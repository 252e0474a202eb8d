#include "PreviewTest.h"
#include "base/usercontrol/UserCtrl.h"
#include "companions/Lumora/Control.h"
#include "companions/Marlo/Control.h"
#include "support/StandIn.h"

namespace quorvex::test {
namespace {

const auto kWindow = reinterpret_cast<ZAFO_HWND>(uintptr_t{77});

class PlayerControl : public PreviewTest {
protected:
    sim::Connection& Show() { return Play(&sink, PrivateReply(), kWindow); }

    StandIn<sim::Lumora> lumora;
    StandIn<sim::Marlo> marlo;
    Recorder<std::pair<int32_t, void*>> drawn;
};

TEST_F(PreviewTest, AWindowNeedsThePlayerLibrary) {
    device.Reply(kLiveView, PrivateReply());
    EXPECT_NO_HANDLE(Start({.lChannel = 1, .pWindow = kWindow}), ZAFO_ERR_LOAD_PLAYER);
}

TEST_F(PlayerControl, FeedsThePlayerAndDropsWhatItKeepsRefusing) {
    auto& link = Show();
    EXPECT_EQ(lumora.DataOf("Vistel_OpenStream"), Head());
    EXPECT_EQ(lumora.LastCall("Vistel_Play").text, "Vistel_Play(0, 77)");
    EXPECT_EQ(lumora.Count("Vistel_SetSecretKey"), 0u);

    lumora.Answer("Vistel_InputData", 0, 12);
    link.Send(Text("a"));
    sink.stream.WaitForSize(1);
    link.Send(Text("b"));
    sink.stream.WaitForSize(2);
    EXPECT_EQ(lumora.DataOf("Vistel_InputData"), Text("aaaaaaaaaabbb"));
}

// Between them, the stream goes to its callback alone, and each block after a change takes the new way.
TEST_F(PlayerControl, APlayerAndASaveTurnedOnAndOffMidStreamTakeTheNextBlock) {
    auto& link = Show();
    ASSERT_OK(ZAFO_DVR_RealPlayPause(view));
    link.Send(Text("a"));
    sink.stream.WaitForSize(1);
    ASSERT_OK(ZAFO_DVR_SaveRealData(view, folder.Path("saved").c_str()));
    link.Send(Text("b"));
    sink.stream.WaitForSize(2);
    ASSERT_OK(ZAFO_DVR_StopSaveRealData(view));
    link.Send(Text("c"));
    sink.stream.WaitForSize(3);
    ASSERT_OK(ZAFO_DVR_RealPlayRestart(view, kWindow));
    lumora.TakeCalls();
    link.Send(Text("d"));
    sink.stream.WaitForSize(4);
    ASSERT_OK(ZAFO_DVR_RealPlayPause(view));
    link.Send(Text("e"));

    EXPECT_EQ(sink.stream.WaitForSize(5), Text("abcde"));
    EXPECT_EQ(folder.Read("saved"), Head() + Text("b"));
    EXPECT_EQ(lumora.DataOf("Vistel_InputData"), Text("d"));
}

TEST_F(PlayerControl, ThePlayerOutlastsAReconnectionAndGetsTheNewHeader) {
    SpeedUp(50);
    TolerateSilence(50);
    auto& link = Show();
    device.Reply(kLiveView, 13);
    link.HangUp();
    WaitForException(ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTING);
    device.HoldUnanswered(kLiveView);
    auto& attempt = device.WaitForLink(kLiveView);
    EXPECT_FAILS(ZAFO_DVR_CapturePicture(view, folder.Path("a").c_str()), ZAFO_ERR_CALL_ORDER);
    attempt.Reply(PrivateReply(Head(2)));
    WaitForException(ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTED);
    EXPECT_EQ(lumora.DataOf("Vistel_InputData").Slice(0, 40), Head(2));
    EXPECT_EQ(lumora.Count("Vistel_Stop"), 0u);
}

TEST_F(PlayerControl, AfterASilenceOverUdpThePlayerGetsTheNewStandardHeader) {
    SpeedUp(50);
    TolerateSilence(3);  // a second or so, for the first datagram to come before the silence
    auto udp = sim::Socket::Udp();
    const uint16_t offset = static_cast<uint16_t>(udp.Port() - device.Port() - 200 - 6);
    const auto reply = [&](const Wire& head) { return Words({40}) + head + Words({offset}) + Wire(1, 4); };
    device.Reply(0x30001, reply(Head(2)));
    device.Once(0x30001, sim::Answer(reply(Head())));
    view = Valid(Start({.lChannel = 1, .dwLinkMode = ZAFO_LINK_UDP, .pWindow = kWindow}));
    EXPECT_EQ(lumora.DataOf("Vistel_OpenStream"), Head());
    udp.SendTo(udp.ReceiveFrom().value().sender, Rtp(96));
    EXPECT_EQ(lumora.WaitForCalls("Vistel_InputData").back().data, Rtp(96));
    lumora.TakeCalls();

    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTED).handle, view);
    EXPECT_EQ(lumora.WaitForCalls("Vistel_InputData").front().data, Head(2));
    EXPECT_EQ(lumora.Count("Vistel_Stop") + lumora.Count("Vistel_OpenStream"), 0u);
}

TEST_F(PlayerControl, SettingsMadeDuringAPauseReachTheNextPlayer) {
    Show();
    EXPECT_FAILS(ZAFO_DVR_RealPlayRestart(view, kWindow), ZAFO_ERR_CALL_ORDER);
    lumora.TakeCalls();
    ASSERT_OK(ZAFO_DVR_RealPlayPause(view));
    EXPECT_EQ(
        lumora.Count("Vistel_Stop") + lumora.Count("Vistel_CloseStream") + lumora.Count("Vistel_FreePort"),
        3u);
    EXPECT_FAILS(ZAFO_DVR_RealPlayPause(view), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_CapturePicture(view, folder.Path("a").c_str()), ZAFO_ERR_CALL_ORDER);
    EXPECT_NO_HANDLE(ZAFO_DVR_GetRealPlayerIndex(view), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_ThrowBFrame(view, 3), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_SetShowMode(1, 0x01000000), ZAFO_ERR_PARAMETER);

    EXPECT_OK(ZAFO_DVR_ThrowBFrame(view, 2));
    EXPECT_OK(ZAFO_DVR_SetPlayerBufNumber(view, 9));
    EXPECT_OK(ZAFO_DVR_SetShowMode(ZAFO_SHOW_OVERLAY, 255));
    SetStreamKey(user, {1, 2, 3});
    ASSERT_OK(ZAFO_DVR_RealPlayRestart(view, reinterpret_cast<ZAFO_HWND>(uintptr_t{88})));
    const std::string port = "(" + std::to_string(Valid(ZAFO_DVR_GetRealPlayerIndex(view)));
    for (const auto& [function, rest] : {std::pair{"Vistel_ThrowBFrameNum", ", 2)"},
                                         {"Vistel_SetDisplayBuf", ", 9)"},
                                         {"Vistel_SetOverlayMode", ", 1, 255)"},
                                         {"Vistel_SetSecretKey", ", 1, [16], 128)"},
                                         {"Vistel_Play", ", 88)"}}) {
        EXPECT_EQ(lumora.LastCall(function).text, function + port + rest);
    }
}

TEST_F(PlayerControl, SoundFollowsTheAudioMode) {
    Show();
    lumora.TakeCalls();
    EXPECT_FAILS(ZAFO_DVR_OpenSoundShare(view), ZAFO_ERR_SOUND_MODE);
    EXPECT_OK(ZAFO_DVR_OpenSound(view) && ZAFO_DVR_Volume(view, 5) && ZAFO_DVR_CloseSound());
    EXPECT_FAILS(ZAFO_DVR_SetAudioMode(0), ZAFO_ERR_PARAMETER);
    ASSERT_OK(ZAFO_DVR_SetAudioMode(ZAFO_AUDIO_SHARED));
    EXPECT_FAILS(ZAFO_DVR_OpenSound(view), ZAFO_ERR_SOUND_MODE);
    EXPECT_FAILS(ZAFO_DVR_CloseSound(), ZAFO_ERR_SOUND_MODE);
    EXPECT_OK(ZAFO_DVR_OpenSoundShare(view) && ZAFO_DVR_CloseSoundShare(view));
    EXPECT_EQ(lumora.TakeCalls(),
              (Texts{"Vistel_PlaySound(0)", "Vistel_SetVolume(0, 5)", "Vistel_StopSound()",
                     "Vistel_PlaySoundShare(0)", "Vistel_StopSoundShare(0)"}));
    EXPECT_FAILS(ZAFO_DVR_AudioPreview_Card(view, ZAFO_TRUE), ZAFO_ERR_CALL_ORDER);
}

TEST_F(PlayerControl, CapturesTheNextOrThePresentPicture) {
    Show();
    ASSERT_OK(ZAFO_DVR_CapturePicture(view, folder.Path("next").c_str()));
    lumora->ShowPicture(0, Text("unfit"), 2);
    lumora->ShowPicture(0, Text("one"), 3);
    lumora->ShowPicture(0, Text("two"), 3);
    EXPECT_EQ(folder.ReadText("next"), "BMPone");
    EXPECT_FAILS(ZAFO_DVR_CapturePicture(view, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_CapturePicture(view, std::string(257, 'a').c_str()), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_CapturePictureBlock(view, nullptr, 0), ZAFO_ERR_PARAMETER);

    EXPECT_FAILS(ZAFO_DVR_SetCapturePictureMode(2), ZAFO_ERR_PARAMETER);
    ASSERT_OK(ZAFO_DVR_SetCapturePictureMode(ZAFO_CAPTURE_JPEG));
    lumora.Output("Vistel_GetPictureSize", {704, 240});
    ASSERT_OK(ZAFO_DVR_CapturePictureBlock(view, folder.Path("now").c_str(), 0));
    EXPECT_EQ(folder.ReadText("now"), "JPEG");
    ASSERT_OK(ZAFO_DVR_CapturePicture(view, folder.Path("next").c_str()));
    lumora->ShowPicture(0, Text("three"), 7);
    EXPECT_EQ(folder.ReadText("next"), "JPEGthree");
    EXPECT_EQ(lumora.LastCall("Vistel_GetJPEG").text, "Vistel_GetJPEG(0, 1351780)");
    lumora.Output("Vistel_GetPictureSize", {65536, 65536});
    EXPECT_FAILS(ZAFO_DVR_CapturePictureBlock(view, folder.Path("huge").c_str(), 0),
                 ZAFO_ERR_OUT_OF_RESOURCES);
}

TEST_F(PlayerControl, ReadsTheTimeAndRelaysDrawing) {
    Show();
    lumora.Answer("Vistel_GetSpecialData", 0x3C8A5A8F);
    ZAFO_DVR_TIME_WORDS time{};
    ASSERT_OK(ZAFO_DVR_GetRealPlayOsdTime(view, &time));
    EXPECT_EQ(WireOf(time), WireOf(ZAFO_DVR_TIME_WORDS{2015, 2, 5, 5, 42, 15}));

    struct Drawing {
        static void ZAFO_CALL Callback(int32_t handle, void* context, void* user) {
            EXPECT_OK(ZAFO_DVR_StopRealPlay(handle));
            decltype(drawn)::From(user).Add({handle, context});
        }
    };
    ASSERT_OK(ZAFO_DVR_RigisterDrawFun(view, Drawing::Callback, &drawn));
    lumora->Draw(0, kWindow);
    EXPECT_EQ(drawn.Next(), std::pair(view, kWindow));
    lumora.WaitForCalls("Vistel_FreePort");
}

TEST_F(PlayerControl, ShowsOnADecodeCard) {
    const ZAFO_DVR_CARD_LIVEVIEW_INFO info{.lChannel = 1, .dwDisplayWords = {1, 2, 3, 4, 5, 6}};
    EXPECT_NO_HANDLE(ZAFO_DVR_RealPlay_Card(user, &info, 0), ZAFO_ERR_PARAMETER);
    ASSERT_OK(ZAFO_DVR_InitDevice_Card(nullptr));
    device.Hold(kLiveView, PrivateReply());
    view = Valid(ZAFO_DVR_RealPlay_Card_V30(user, &info, 2, 0, ZAFO_TRUE, Sink::Callback, &sink));
    EXPECT_EQ(marlo.LastCall("HW_SetDisplayPara").text, "HW_SetDisplayPara(102, 1, 2, 3, 4, 5, 6, 0)");
    EXPECT_EQ(ZAFO_DVR_GetChanHandle_Card(view), 102u);

    marlo.Answer("HW_InputData", 2, 1);
    device.WaitForLink(kLiveView).Send(Text("abcde"));
    sink.stream.WaitForSize(5);
    EXPECT_EQ(marlo.DataOf("HW_InputData"), Text("abcdecde"));

    const ZAFO_DVR_CARD_DISPLAY display{{7, 6, 5, 4, 3, 2, 1}};
    EXPECT_OK(ZAFO_DVR_ResetPara_Card(view, &display));
    EXPECT_EQ(marlo.LastCall("HW_SetDisplayPara").text, "HW_SetDisplayPara(102, 7, 6, 5, 4, 3, 2, 1)");
    EXPECT_OK(ZAFO_DVR_OpenSound_Card(view) && ZAFO_DVR_SetVolume_Card(view, 9) &&
              ZAFO_DVR_AudioPreview_Card(view, ZAFO_TRUE) && ZAFO_DVR_CloseSound_Card(view));
    EXPECT_EQ(marlo.LastCall("HW_StopSound").text, "HW_StopSound(102)");
    EXPECT_FAILS(ZAFO_DVR_RigisterDrawFun(view, nullptr, nullptr), ZAFO_ERR_CALL_ORDER);
    ASSERT_OK(ZAFO_DVR_CapturePicture_Card(view, folder.Path("card").c_str()));
    EXPECT_EQ(folder.Read("card").size(), 3u + 352 * 288 * 3 / 2);

    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    EXPECT_EQ(ZAFO_DVR_GetChanHandle_Card(view), 0u);
    EXPECT_OK(ZAFO_DVR_ReleaseDevice_Card());
}

TEST_F(PlayerControl, ACardRecordNamesTheStreamTheLinkAndTheGroup) {
    ZAFO_DVR_CARD_LIVEVIEW_INFO info{.lChannel = 3,
                                     .dwLinkWord = ZAFO_LINK_SUB_STREAM | ZAFO_LINK_TCP,
                                     .dwDisplayWords = {1, 2, 3, 4, 5, 6}};
    const auto start = [&] {
        return ZAFO_DVR_RealPlay_Card_V30(user, &info, -1, 0, ZAFO_TRUE, nullptr, nullptr);
    };
    device.Hold(kLiveView, PrivateReply());
    EXPECT_NO_HANDLE(start(), ZAFO_ERR_LOAD_PLAYER) << "no channel before the cards are initialised";
    ASSERT_OK(ZAFO_DVR_InitDevice_Card(nullptr));
    view = Valid(start());
    EXPECT_EQ(device.LastRequest(kLiveView).body.Slice(0, 8), Words({3, 1}));
    EXPECT_EQ(marlo.LastCall("HW_Play").text, "HW_Play(100)");
    EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    EXPECT_OK(ZAFO_DVR_ReleaseDevice_Card());

    // The group of all hosts, whose joining is never announced to the network.
    const uint16_t port = sim::FreePort();
    info = {.lChannel = port - device.Port() - 600,
            .dwLinkWord = ZAFO_LINK_MULTICAST,
            .pMulticastAddress = "224.0.0.1"};
    device.Reply(0x30002, PrivateReply());
    view = start();
    EXPECT_EQ(device.Count(0x30002), 1u);
    EXPECT_EQ(device.Count(0x110000), 0u) << "the device was asked for its own group";
    if (view >= 0) {
        EXPECT_OK(ZAFO_DVR_StopRealPlay(view));
    }
}

}  // namespace
}  // namespace quorvex::test
