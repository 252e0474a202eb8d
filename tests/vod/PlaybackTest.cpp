#include "companions/Lumora/Control.h"
#include "support/StandIn.h"
#include "vod/VodTest.h"

namespace quorvex::test {
namespace {

class PlaybackTest : public VodTest {
protected:
    PlaybackTest() {
        device.Hold(kByName, Words({1000, 60, 1500, 40}) + head);
        device.Hold(kByTime, Wire(28).U32(0, 1000).U32(4, 0x80000000).U32(24, 40));
    }

    static void ZAFO_CALL Collect(int32_t, uint32_t, const uint8_t* data, uint32_t size, void* user) {
        ByteRecorder::From(user).Add(data, size);
    }
    static ZAFO_BOOL Control(int32_t handle, uint32_t code, uint32_t value = 0) {
        return ZAFO_DVR_PlayBackControl(handle, code, value, nullptr);
    }
    static bool Reaches(int32_t handle, int32_t position) {
        return Eventually([&] { return ZAFO_DVR_GetPlayBackPos(handle) == position; });
    }
    int32_t PlaySpan(ZAFO_HWND window = nullptr) {
        return Valid(ZAFO_DVR_PlayBackByTime(user, 3, &from, &to, window));
    }

    struct Drawing {
        static void ZAFO_CALL Callback(int32_t handle, void* context, void* user) {
            decltype(drawn)::From(user).Add({handle, context});
        }
    };

    ByteRecorder received;
    Recorder<std::pair<int32_t, void*>> drawn;
};

TEST_F(PlaybackTest, DownloadSavesAndDeliversWhatWasSent) {
    const int32_t handle = Valid(ZAFO_DVR_GetFileByName(user, "ch01", folder.Path("a").c_str()));
    auto& link = device.WaitForLink(kByName);
    EXPECT_EQ(link.FirstRequest().body, Text("ch01"));
    ASSERT_OK(ZAFO_DVR_SetPlayDataCallBack(handle, Collect, &received));
    ASSERT_OK(Control(handle, ZAFO_PLAY_START));
    link.WaitForRequest(0x30103);
    link.Send(FrameOf(20, Pattern(550)) + FrameOf(94));
    EXPECT_TRUE(Reaches(handle, 55));
    link.Send(FrameOf(91, Pattern(450)));
    EXPECT_TRUE(Reaches(handle, 99));
    link.Send(FrameOf(21));
    EXPECT_TRUE(Reaches(handle, 100));
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_OK(ZAFO_DVR_StopGetFile(handle));
    EXPECT_EQ(folder.Read("a"), head + Pattern(550) + Pattern(450));
    EXPECT_EQ(received.All(), folder.Read("a"));
    EXPECT_EQ(exceptions.Count(), 0u);
}

// The frames are written from the link's buffer. Those that need a larger one make it grow, and later
// shrink again, which moves what it holds. A burst of tiny ones leaves more waiting than a write takes.
TEST_F(PlaybackTest, ADownloadWritesFramesOfEverySizeInOrder) {
    constexpr size_t kTinyFrames = 150;
    const int32_t handle = Valid(ZAFO_DVR_GetFileByName(user, "ch01", folder.Path("a").c_str()));
    auto& link = device.WaitForLink(kByName);
    ASSERT_OK(Control(handle, ZAFO_PLAY_START));
    link.WaitForRequest(0x30103);
    Wire saved = head;
    uint32_t seed = 0;
    for (const size_t size : {1, 31999, 300000, 7, 262144, 262143, 70000, 200000, 32000, 5}) {
        const Wire block = Pattern(size, ++seed);
        saved += block;
        link.Send(FrameOf(20, block));
    }
    Wire burst;
    for (size_t i = 0; i < kTinyFrames; ++i) {
        const Wire block = Pattern(3, ++seed);
        saved += block;
        burst += FrameOf(20, block);
    }
    link.Send(burst + FrameOf(20, Pattern(40000, ++seed)));
    saved += Pattern(40000, seed);
    link.Send(FrameOf(21));
    EXPECT_TRUE(Reaches(handle, 100));
    EXPECT_OK(ZAFO_DVR_StopGetFile(handle));
    EXPECT_EQ(folder.Read("a"), saved);
}

// A slow stream's receives bring a frame each. They are copied before the link reads into its buffer
// again, and gathered with the next ones, past the gathering size.
TEST_F(PlaybackTest, ADownloadGathersTheFramesOfSmallReceivesInOrder) {
    constexpr size_t kFrames = 40;
    constexpr size_t kFrameSize = 8000;
    const int32_t handle = Valid(ZAFO_DVR_GetFileByName(user, "ch01", folder.Path("a").c_str()));
    auto& link = device.WaitForLink(kByName);
    ASSERT_OK(ZAFO_DVR_SetPlayDataCallBack(handle, Collect, &received));
    ASSERT_OK(Control(handle, ZAFO_PLAY_START));
    link.WaitForRequest(0x30103);
    Wire saved = head;
    for (uint32_t seed = 1; seed <= kFrames; ++seed) {
        const Wire block = Pattern(kFrameSize, seed);
        saved += block;
        link.Send(FrameOf(20, block));
        ASSERT_EQ(received.WaitForSize(saved.size()).size(), saved.size());
    }
    link.Send(FrameOf(21));
    EXPECT_TRUE(Reaches(handle, 100));
    EXPECT_OK(ZAFO_DVR_StopGetFile(handle));
    EXPECT_EQ(folder.Read("a"), saved);
}

// A head that comes again, after frames that the link lent and that were then copied, keeps its place.
TEST_F(PlaybackTest, AHeadBetweenCopiedFramesKeepsItsPlace) {
    const int32_t handle = Valid(ZAFO_DVR_GetFileByName(user, "ch01", folder.Path("a").c_str()));
    auto& link = device.WaitForLink(kByName);
    ASSERT_OK(ZAFO_DVR_SetPlayDataCallBack(handle, Collect, &received));
    ASSERT_OK(Control(handle, ZAFO_PLAY_START));
    link.WaitForRequest(0x30103);
    const Wire first = Pattern(1000, 1);
    const Wire second = Pattern(1000, 2);
    const Wire third = Pattern(1000, 3);
    link.Send(FrameOf(20, first) + headFrame);
    received.WaitForSize(2 * head.size() + first.size());
    link.Send(headFrame + FrameOf(20, second) + FrameOf(20, third) + FrameOf(21));
    EXPECT_TRUE(Reaches(handle, 100));
    EXPECT_OK(ZAFO_DVR_StopGetFile(handle));
    EXPECT_EQ(folder.Read("a"), head + first + head + head + second + third);
}

TEST_F(PlaybackTest, EachStartSendsItsRequest) {
    const auto sent = [&](uint32_t command, const std::function<int32_t()>& start) {
        device.Reply(command);
        EXPECT_OK(ZAFO_DVR_StopPlayBack(Valid(start())));
        return device.LastRequest(command).body;
    };
    const ZAFO_DVR_TIME_SPAN_COND cond{3, from, to, 7, {}};
    const std::string path = folder.Path("a");
    EXPECT_EQ(sent(kByTime, [&] { return ZAFO_DVR_GetFileByTime_V40(user, path.c_str(), &cond); }),
              Words({3}) + span + Hex("07010000 00000000"));
    EXPECT_EQ(sent(0x30124, [&] { return ZAFO_DVR_PlayBackReverseByTime_V40(user, nullptr, &cond); }),
              Words({3}) + span + Hex("07000000 00000000"));
    EXPECT_EQ(sent(0x3010c, [&] { return ZAFO_DVR_PlayBackByTime_NEW(user, 3, &from, &to, 4, 5, nullptr); }),
              Words({3}) + span + Words({4, 5}));
    const ZAFO_DVR_STREAM_PLAY_COND stream{0, {72, "id", 3, {}}, from, to, nullptr, 1, 2, 3, 0, 9};
    EXPECT_EQ(
        sent(0x11601a, [&] { return ZAFO_DVR_PlayBackByTime_V40(user, &stream); }),
        Wire(156).Words(0, {156, 72}).Text(8, "id").U32(40, 3).Put(76, span + Hex("02030100 00000009")));
    const ZAFO_DVR_PCNVR_PLAY_COND proxy{sizeof proxy, {"10.0.0.2", ""}, 80, {}, "a", "b", 3, from,
                                         to,           nullptr};
    EXPECT_EQ(
        sent(0x116004, [&] { return ZAFO_DVR_PlayBackByTime_PCNVR(user, &proxy); }),
        Wire(192).U32(0, 0x0a000002).U16(24, 80).Text(28, "a").Text(92, "b").U32(140, 3).Put(144, span));
    Login({.loginBytes = {{62, 2}, {64, 2}}});
    EXPECT_EQ(sent(0x11610a, [&] { return ZAFO_DVR_GetFileByName(user, "ab", path.c_str()); }),
              Wire(Hex("00000002 6162 01")));
    EXPECT_EQ(sent(0x30123, [&] { return ZAFO_DVR_PlayBackReverseByName(user, "ab", nullptr); }), Text("ab"));
}

TEST_F(PlaybackTest, RefusesBadStarts) {
    EXPECT_NO_HANDLE(ZAFO_DVR_PlayBackByName(user, std::string(100, 'a').c_str(), nullptr), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_PlayBackByTime(user, 1, &to, &from, nullptr), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_GetFileByName(user, "a", folder.Path("no/a").c_str()), 34);
    for (const Wire& reply : {Wire(200).U32(12, 101), Wire(55).U32(12, 40)}) {
        device.Reply(kByName, reply);
        EXPECT_NO_HANDLE(ZAFO_DVR_PlayBackByName(user, "a", nullptr), 11);
    }
}

TEST_F(PlaybackTest, ControlsRefuseWhatTheDeviceOrTheSessionCannotTake) {
    Login({.version = 0x0300209B});
    const int32_t handle = PlaySpan();
    auto& link = device.WaitForLink(kByTime);
    const uint32_t three = 3;
    EXPECT_FAILS(Control(handle, ZAFO_PLAY_START, 5), 23);
    EXPECT_FAILS(ZAFO_DVR_PlayBackControl_V40(handle, ZAFO_PLAY_SET_TIME, &from, 0, nullptr, nullptr), 23);
    EXPECT_FAILS(Control(handle, ZAFO_PLAY_SET_POSITION, 101), 17);
    EXPECT_FAILS(ZAFO_DVR_PlayBackControl_V40(handle, ZAFO_PLAY_SKIP_B_FRAMES, &three, 0, nullptr, nullptr),
                 17);
    EXPECT_FAILS(ZAFO_DVR_StopPlayBackSave(handle), 12);
    EXPECT_OK(Control(handle, ZAFO_PLAY_START));
    EXPECT_EQ(link.WaitForRequest(0x30103).body, Words({0}));
    EXPECT_OK(Control(handle, ZAFO_PLAY_SET_POSITION, 100));
    EXPECT_EQ(link.WaitForRequest(0x30105).body, Words({100}));
    EXPECT_OK(ZAFO_DVR_StopPlayBack(handle));
}

TEST_F(PlaybackTest, ADownloadWhoseSaveWasStoppedIsStoppedOnlyAsAPlayback) {
    const std::string path = folder.Path("a");
    EXPECT_NO_HANDLE(
        ZAFO_DVR_GetFileByTime(user, 3, &from, &to, (path + std::string(257 - path.size(), 'x')).c_str()),
        17);
    const int32_t handle = Valid(
        ZAFO_DVR_GetFileByTime(user, 3, &from, &to, (path + std::string(256 - path.size(), 'x')).c_str()));
    device.WaitForLink(kByTime);
    ASSERT_OK(ZAFO_DVR_StopPlayBackSave(handle));
    EXPECT_NO_HANDLE(ZAFO_DVR_GetPlayBackPos(-1), 17);
    EXPECT_FALSE(ZAFO_DVR_StopGetFile(handle));
    EXPECT_EQ(ZAFO_DVR_GetLastError(), 17u) << "no error of its own";
    EXPECT_EQ(ZAFO_DVR_GetDownloadPos(handle), 0);
    EXPECT_OK(ZAFO_DVR_StopPlayBack(handle));
}

TEST_F(PlaybackTest, ABrokenFrameEndsItForGood) {
    for (const Wire& frame :
         {Packet(Wire(2)), FrameOf(19, Wire(55).U32(12, 40)), FrameOf(19, Wire(57).U32(12, 41)),
          FrameOf(92, Wire(7)), FrameOf(93, Wire(7))}) {
        const int32_t handle = PlaySpan();
        device.WaitForLink(kByTime).Send(frame + FrameOf(21));
        WaitForException(ZAFO_EXCEPTION_PLAYBACK);
        EXPECT_EQ(ZAFO_DVR_GetPlayBackPos(handle), 200);
    }
}

TEST_F(PlaybackTest, SilenceEndsItUnlessPaused) {
    SpeedUp(50);
    const int32_t handle = PlaySpan();
    ASSERT_OK(Control(handle, ZAFO_PLAY_PAUSE));
    auto& link = device.WaitForLink(kByTime);
    for (int keepAlives = 0; keepAlives < 8; ++keepAlives)
        link.WaitForRequest(0x30109);
    EXPECT_EQ(ZAFO_DVR_GetPlayBackPos(handle), 0);
    ASSERT_OK(Control(handle, ZAFO_PLAY_RESUME));
    EXPECT_TRUE(Reaches(handle, 200));
}

TEST_F(PlaybackTest, SeeksAndTurns) {
    const int32_t handle = PlaySpan();
    auto& link = device.WaitForLink(kByTime);
    link.Send(FrameOf(20, Pattern(300)));
    EXPECT_TRUE(Reaches(handle, 30));
    ASSERT_OK(Control(handle, ZAFO_PLAY_SET_POSITION, 50));
    EXPECT_EQ(link.WaitForRequest(0x30105).body, Words({50}));
    link.WaitForRequest(0x30108);
    EXPECT_EQ(ZAFO_DVR_GetPlayBackPos(handle), 50);
    link.Send(FrameOf(92, Words({600, 0})));
    EXPECT_TRUE(Reaches(handle, 60));
    link.Send(FrameOf(93, Words({50, 0})) + FrameOf(92, Words({10, 0})));
    EXPECT_TRUE(Reaches(handle, 20));

    EXPECT_FAILS(Control(handle, ZAFO_PLAY_SET_TIME), 17);
    EXPECT_FAILS(Control(handle, ZAFO_PLAY_TURN_FORWARD), 12);
    EXPECT_FAILS(Control(handle, 19), 23);
    ASSERT_OK(ZAFO_DVR_PlayBackControl_V40(handle, ZAFO_PLAY_SET_TIME, &from, 0, nullptr, nullptr));
    EXPECT_EQ(link.WaitForRequest(0x30120).body, span.Slice(0, 24));
    ASSERT_OK(ZAFO_DVR_PlayBackControl_V40(handle, ZAFO_PLAY_TURN_REVERSE, &to, 0, nullptr, nullptr));
    EXPECT_EQ(link.WaitForRequest(0x30126).body, span.Slice(24));
    EXPECT_EQ(ZAFO_DVR_GetPlayBackPos(handle), 80);
}

void ZAFO_CALL SeekAndStop(int32_t handle, uint32_t, const uint8_t*, uint32_t, void*) {
    const ZAFO_DVR_TIME_WORDS time{2024, 5, 6, 7, 30, 0};
    ZAFO_DVR_PlayBackControl_V40(handle, ZAFO_PLAY_SET_TIME, &time, 0, nullptr, nullptr);
    ZAFO_DVR_StopPlayBack(handle);
}

TEST_F(PlaybackTest, ACallbackMaySeekAndStop) {
    const int32_t handle = PlaySpan();
    auto& link = device.WaitForLink(kByTime);
    ASSERT_OK(ZAFO_DVR_SetPlayDataCallBack_V40(handle, SeekAndStop, nullptr));
    link.Send(headFrame);
    link.WaitForRequest(0x30120);
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_NO_HANDLE(ZAFO_DVR_GetPlayBackPos(handle), 12);
}

// The link reads ahead, so a seek finds whole frames and the start of one more already received: all of
// them go, and the frames sent after the seek arrive whole. The save file has what was delivered.
TEST_F(PlaybackTest, ASeekDropsTheFramesAlreadyReadAhead) {
    struct SeekOnFirstBlock {
        static void ZAFO_CALL Callback(int32_t handle, uint32_t type, const uint8_t* data, uint32_t size,
                                       void* user) {
            auto& self = *static_cast<SeekOnFirstBlock*>(user);
            self.received.Add(data, size);
            if (type == 1 || self.sought.exchange(true)) return;
            const ZAFO_DVR_TIME_WORDS time{2024, 5, 6, 7, 30, 0};
            ZAFO_DVR_PlayBackControl_V40(handle, ZAFO_PLAY_SET_TIME, &time, 0, nullptr, nullptr);
        }
        ByteRecorder received;
        std::atomic<bool> sought = false;
    } seeker;
    const int32_t handle = PlaySpan();
    auto& link = device.WaitForLink(kByTime);
    ASSERT_OK(ZAFO_DVR_SetPlayDataCallBack_V40(handle, SeekOnFirstBlock::Callback, &seeker));
    ASSERT_OK(ZAFO_DVR_PlayBackSaveData(handle, folder.Path("a").c_str()));
    const Wire first = Pattern(1000, 1);
    const Wire cut = FrameOf(20, Pattern(5000, 3));
    link.Send(headFrame + FrameOf(20, first) + FrameOf(20, Pattern(1000, 2)) + cut.Slice(0, 2000));
    link.WaitForRequest(0x30107);
    link.Send(cut.Slice(2000));
    link.WaitForRequest(0x30120);
    const Wire after = Pattern(700, 4);
    link.Send(FrameOf(20, after));
    EXPECT_TRUE(Eventually([&] { return seeker.received.All().size() >= head.size() + 1700; }));
    EXPECT_EQ(seeker.received.All(), head + first + after);
    EXPECT_OK(ZAFO_DVR_StopPlayBack(handle));
    EXPECT_EQ(folder.Read("a"), head + first + after);
}

TEST_F(PlaybackTest, ThePlayerGetsEarlyControlsAndPlaysOut) {
    StandIn<sim::Lumora> lumora;
    const int32_t handle = PlaySpan(&lumora);
    auto& link = device.WaitForLink(kByTime);
    EXPECT_FAILS(ZAFO_DVR_RefreshPlay(handle), 12);
    for (int i = 0; i < 5; ++i)
        EXPECT_OK(Control(handle, ZAFO_PLAY_FAST));
    lumora.Answer("Vistel_InputData", 0, 2);
    link.Send(headFrame + FrameOf(20, Pattern(100)) + FrameOf(21));
    lumora.WaitForCalls("Vistel_GetSourceBufferRemain");
    EXPECT_EQ(lumora.Count("Vistel_Fast"), 4u);
    EXPECT_EQ(lumora.Count("Vistel_InputData"), 4u) << "two refusals, the block and the end mark";
    EXPECT_EQ(ZAFO_DVR_GetPlayBackPos(handle), 10);
    EXPECT_OK(ZAFO_DVR_CapturePlaybackPictureBlock(handle, folder.Path("p").c_str(), 0));
    EXPECT_EQ(folder.ReadText("p"), "BMP");
    lumora.Answer("Vistel_GetSourceBufferRemain", 0xFFFFFFFF);
    EXPECT_TRUE(Reaches(handle, 100));
    EXPECT_OK(ZAFO_DVR_StopPlayBack(handle));
    EXPECT_EQ(lumora.Count("Vistel_CloseStream"), 1u);
}

TEST_F(PlaybackTest, SoundDrawingAndCapturesReachThePlayer) {
    StandIn<sim::Lumora> lumora;
    const int32_t handle = PlaySpan(&lumora);
    auto& link = device.WaitForLink(kByTime);
    const uint16_t volume = 5;
    const uint32_t skipped = 1;
    ASSERT_OK(Control(handle, ZAFO_PLAY_SOUND_ON));
    ASSERT_OK(ZAFO_DVR_PlayBackControl_V40(handle, ZAFO_PLAY_SET_VOLUME, &volume, 0, nullptr, nullptr));
    ASSERT_OK(ZAFO_DVR_PlayBackControl_V40(handle, ZAFO_PLAY_SKIP_B_FRAMES, &skipped, 0, nullptr, nullptr));
    EXPECT_FAILS(ZAFO_DVR_PlayBackCaptureFile(handle, folder.Path("early").c_str()), 41);
    EXPECT_FAILS(ZAFO_DVR_RigisterPlayBackDrawFun(handle, Drawing::Callback, &drawn), 12);
    lumora.TakeCalls();
    link.Send(headFrame);
    lumora.WaitForCalls("Vistel_SetVolume");
    const int32_t port = ZAFO_DVR_GetPlayBackPlayerIndex(handle);
    const std::string on = "(" + std::to_string(port);
    Texts applied = lumora.TakeCalls();
    std::erase_if(applied, [](const std::string& call) {
        return call.find("Sound") == std::string::npos && call.find("Volume") == std::string::npos &&
               call.find("BFrame") == std::string::npos;
    });
    EXPECT_EQ(applied, (Texts{"Vistel_ThrowBFrameNum" + on + ", 1)", "Vistel_PlaySound" + on + ")",
                              "Vistel_SetVolume" + on + ", 5)"}));

    ASSERT_OK(ZAFO_DVR_PlayBackCaptureFile(handle, folder.Path("next").c_str()));
    lumora->ShowPicture(port, Text("unfit"), 2);
    lumora->ShowPicture(port, Text("one"), 3);
    lumora->ShowPicture(port, Text("two"), 3);
    EXPECT_EQ(folder.ReadText("next"), "BMPone");
    ASSERT_OK(Control(handle, ZAFO_PLAY_PAUSE));
    EXPECT_FAILS(ZAFO_DVR_PlayBackCaptureFile(handle, folder.Path("paused").c_str()), 12);

    ASSERT_OK(ZAFO_DVR_RigisterPlayBackDrawFun(handle, Drawing::Callback, &drawn));
    int context = 0;
    lumora->Draw(port, &context);
    EXPECT_EQ(drawn.Next(), std::pair(handle, static_cast<void*>(&context)));
    lumora.Answer("Vistel_GetSpecialData", (3 << 26) | (1 << 22) | (21 << 17) | (7 << 12) | (43 << 6) | 5);
    ZAFO_DVR_TIME_WORDS time{};
    ASSERT_OK(ZAFO_DVR_GetPlayBackOsdTime(handle, &time));
    EXPECT_EQ(WireOf(time), WireOf(ZAFO_DVR_TIME_WORDS{2003, 1, 21, 7, 43, 5}));
    EXPECT_OK(ZAFO_DVR_StopPlayBack(handle));
}

TEST_F(PlaybackTest, WithoutThePlayerLibraryAWindowCannotBeServed) {
    ASSERT_OK(ZAFO_DVR_LoadAdditionalLib(ZAFO_LIBRARY_PLAYER, "no/such"));
    int window = 0;
    EXPECT_NO_HANDLE(ZAFO_DVR_PlayBackByName(user, "ch01", &window), 64);
    const int32_t handle = PlaySpan(&window);
    device.WaitForLink(kByTime).Send(headFrame + FrameOf(21));
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_PLAYBACK).handle, handle);
    EXPECT_EQ(ZAFO_DVR_GetPlayBackPos(handle), 200);
    EXPECT_OK(ZAFO_DVR_StopPlayBack(handle));
}

TEST_F(PlaybackTest, OneTokenTiesALabelToItsID) {
    const int32_t handle = PlaySpan();
    auto& link = device.WaitForLink(kByTime);
    device.Reply(0x111154, Pattern(72));
    const ZAFO_DVR_LABEL_RECORD label{0, from, 1, {}, "gate", {}};
    ZAFO_DVR_LABEL_ID id;
    ASSERT_OK(ZAFO_DVR_InsertRecordLabel(handle, &label, &id));
    EXPECT_EQ(WireOf(id), Pattern(72).Slice(0, 64));
    const Wire sent = link.WaitForRequest(0x111156).body;
    EXPECT_EQ(sent.Slice(16), Wire(112).U32(0, 112).Put(4, span.Slice(0, 24)).U8(28, 1).Text(32, "gate"));
    EXPECT_EQ(device.LastRequest(0x111154).body, sent.Slice(0, 16) + Wire(20));
}

TEST_F(PlaybackTest, InReverseTheProgressCountsDown) {
    StandIn<sim::Lumora> lumora;
    device.Hold(0x30123, Words({1000, 60, 1500, 40}) + head);
    const int32_t handle = Valid(ZAFO_DVR_PlayBackReverseByName(user, "ch01", &lumora));
    auto& link = device.WaitForLink(0x30123);
    EXPECT_EQ(link.FirstRequest().body, Text("ch01"));
    EXPECT_EQ(lumora.Count("Vistel_ReversePlay"), 1u);
    link.Send(FrameOf(20, Pattern(250)));
    EXPECT_TRUE(Reaches(handle, 75));
    ASSERT_OK(Control(handle, ZAFO_PLAY_SET_POSITION, 30));
    EXPECT_EQ(link.WaitForRequest(0x30105).body, Words({30}));
    link.WaitForRequest(0x30108);
    EXPECT_EQ(ZAFO_DVR_GetPlayBackPos(handle), 30);
    link.Send(FrameOf(20, Pattern(100)));
    EXPECT_TRUE(Reaches(handle, 20));
    EXPECT_FAILS(ZAFO_DVR_PlayBackControl_V40(handle, ZAFO_PLAY_TURN_REVERSE, &from, 0, nullptr, nullptr),
                 12);
    lumora.Answer("Vistel_GetSourceBufferRemain", 0xFFFFFFFF);
    link.Send(FrameOf(21));
    EXPECT_TRUE(Reaches(handle, 0)) << "a finished reverse playback reads 0";
    EXPECT_FAILS(ZAFO_DVR_PlayBackControl_V40(handle, ZAFO_PLAY_TURN_FORWARD, &from, 0, nullptr, nullptr),
                 73);
    EXPECT_OK(ZAFO_DVR_StopPlayBack(handle));
}

TEST_F(PlaybackTest, LocksByNameAndByStream) {
    for (const uint32_t command : {0x30112, 0x30113, 0x30118, 0x30119})
        device.Reply(command, Words({0}) + span);
    const std::string longest(100, 'a');
    ASSERT_OK(ZAFO_DVR_LockFileByName(user, longest.c_str()));
    EXPECT_EQ(device.LastRequest(0x30112).body, Text(longest));
    ASSERT_OK(ZAFO_DVR_UnlockFileByName(user, "b"));
    EXPECT_EQ(device.LastRequest(0x30113).body, Text("b"));
    EXPECT_FAILS(ZAFO_DVR_UnlockFileByName(user, (longest + "a").c_str()), 17);

    ZAFO_DVR_LOCK_NAME_COND named{"clip", 0x01020304};
    std::string(32, 'n').copy(named.sFileName, 32);
    ASSERT_OK(ZAFO_DVR_LockFileByNameV40(user, ZAFO_FALSE, &named));
    EXPECT_EQ(device.LastRequest(0x30113).body, Wire(548).Fill(0, 32, 'n').U32(32, 0x01020304));
    ASSERT_OK(ZAFO_DVR_LockFileByNameV40(user, ZAFO_TRUE, &named));
    EXPECT_EQ(device.Count(0x30112), 2u);
    EXPECT_FAILS(ZAFO_DVR_LockFileByNameV40(user, ZAFO_TRUE, nullptr), 17);

    ZAFO_DVR_LOCK_STREAM_COND cond{144, from, to, {72, "cam", 3, {}}, 1, 2, 3, {4, 5, 6, 7, 8}, {}};
    ZAFO_DVR_LOCK_TIME_RANGE range{.dwSize = 72};
    const Wire sent = Wire(144)
                          .U32(0, 144)
                          .Put(4, span)
                          .U32(52, 72)
                          .Text(56, "cam")
                          .U32(88, 3)
                          .Words(124, {1, 2})
                          .U16(132, 3)
                          .Put(134, Hex("0405060708"));
    for (const uint32_t command : {0x30118, 0x30119}) {
        const auto call =
            command == 0x30118 ? ZAFO_DVR_LockStreamFileByTime : ZAFO_DVR_UnlockStreamFileByTime;
        range.struStartTime = {};
        ASSERT_OK(call(user, &cond, &range));
        EXPECT_EQ(device.LastRequest(command).body, sent);
        EXPECT_EQ(WireOf(range.struStartTime), WireOf(from));
    }
    cond.dwSize = 143;
    EXPECT_FAILS(ZAFO_DVR_LockStreamFileByTime(user, &cond, &range), 17);
    EXPECT_EQ(device.Count(0x30118), 1u);
}

TEST_F(PlaybackTest, LocksASpan) {
    device.Reply(0x30114, Words({0}) + span);
    ZAFO_DVR_LOCK_TIME_COND cond{76, from, to, 1, 2, 3, 4, {5}, {}};
    ZAFO_DVR_LOCK_TIME_RANGE range{.dwSize = 72};
    ASSERT_OK(ZAFO_DVR_LockFileByTime(user, &cond, &range));
    EXPECT_EQ(device.LastRequest().body, Wire(76).U32(0, 76).Put(4, span).Words(52, {1, 2, 3, 0x40500}));
    EXPECT_EQ(WireOf(range.struStopTime), WireOf(to));
    cond.dwSize = 75;
    EXPECT_FAILS(ZAFO_DVR_LockFileByTime(user, &cond, &range), 17);
}

}  // namespace
}  // namespace quorvex::test
