// When each session tells of a device that answers its start and then says nothing. Times are the library's
// own, in seconds: the test hurries the library's periods and measures in them, so that every tick keeps its
// ratio to the receive time-outs.
#include <quorvex/alarm.h>
#include <quorvex/audio_transfer.h>
#include <quorvex/backup.h>
#include <quorvex/download.h>
#include <quorvex/file_upload.h>
#include <quorvex/jobs.h>
#include <quorvex/listen.h>
#include <quorvex/log_search.h>
#include <quorvex/passive_decode.h>
#include <quorvex/playback.h>
#include <quorvex/preview.h>
#include <quorvex/push.h>
#include <quorvex/remote_config.h>
#include <quorvex/screen_picture.h>
#include <quorvex/serial.h>
#include <quorvex/upgrade.h>
#include <quorvex/voice.h>

#include <thread>

#include "companions/Sonvale/Control.h"
#include "sim/device/Protocol.h"
#include "sim/device/RegistrationOffer.h"
#include "support/DeviceTest.h"
#include "support/StandIn.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kSpeedUp = 10;
constexpr uint32_t kShortRecvTimeOutMs = 2000;
// The session's link waits from a moment before its start returns.
constexpr double kStartedBefore = 0.5;

constexpr uint32_t kLiveView = 0x30000;
constexpr uint32_t kZeroLiveView = 0x130000;
constexpr uint32_t kArmV30 = 0x111020;
constexpr uint32_t kAlarmHostSerial = 0x30603;
constexpr uint32_t kTalk = 0x111030;
constexpr uint32_t kFiles = 0x30100;
constexpr uint32_t kRegister = 0x10000;
constexpr uint32_t kPlayBackByTime = 0x30102;
constexpr uint32_t kBackup = 0x1110e1;
constexpr uint32_t kDownload = 0x11628b;
constexpr uint32_t kEmailTest = 0x111081;
constexpr uint32_t kFlowTest = 0x111145;
constexpr uint32_t kT1Test = 0x118000;
constexpr uint32_t kFormat = 0x30c00;
constexpr uint32_t kPassiveDecode = 0x40538;
constexpr uint32_t kRemoteExchange = 5080;
constexpr uint32_t kRemoteExchangeCommand = 0x115075;
constexpr uint32_t kRemoteConfigFailed = 1002;
constexpr uint32_t kAudioUpload = 0x111249;
constexpr uint32_t kUpgrade = 0x30b00;
constexpr uint32_t kPicUpload = 0x11131a;
constexpr int32_t kLinkLostState = 4;
constexpr uint32_t kInquestUpload = 0x30d09;
constexpr uint32_t kScreenPicture = 0x1119d0;
constexpr uint32_t kAudioDownload = 0x11124a;
constexpr int32_t kFailedState = 3;
constexpr ZAFO_DVR_TIME_WORDS kStart{2020, 1, 2, 3, 4, 5};
constexpr ZAFO_DVR_TIME_WORDS kStop{2020, 1, 2, 6, 7, 8};

double SecondsSince(Clock::time_point begun) {
    const std::chrono::duration<double> real = Clock::now() - begun;
    return real.count() * kSpeedUp;
}

Clock::duration Hurried(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds / kSpeedUp));
}

struct Window {
    double from;
    double to;
};

// A block that the device sends once, this long after the start, to show what it does to the count.
struct Nudge {
    Wire block;
    double at;
};

class Silence;

struct Case {
    const char* name;
    // Starts the session and returns the device's end of its link, from which nothing more comes.
    std::function<sim::Connection&(Silence&)> start;
    std::function<void(Silence&)> awaitReport;
    // With the default receive time-out, and with a short one.
    Window usual;
    Window shortened;
    std::optional<Nudge> usualNudge;
    std::optional<Nudge> shortNudge;
};

void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

using Param = std::tuple<Case, bool>;

class Silence : public DeviceTest, public testing::WithParamInterface<Param> {
public:
    Silence() { Login({.loginBytes = {{58, 0x0F}, {61, 0x0F}}}); }

    sim::Connection& Hold(uint32_t command, const Wire& reply,
                          const std::function<int32_t(int32_t user)>& start) {
        device.Hold(command, reply);
        handle = Valid(start(user));
        return device.WaitForLink(command);
    }

    void AwaitException(uint32_t type) { EXPECT_EQ(WaitForException(type).handle, handle); }

    // A device that dials in and registers, as a device registered in push mode does.
    sim::Connection& Register() {
        EXPECT_OK(ZAFO_DVR_SetRegisterCallBack(OnRegister, this));
        const uint16_t port = sim::FreePort();
        Valid(ZAFO_DVR_StartListen_V30(device.Address(), port, nullptr, nullptr));
        auto& link = device.Dial(port);
        link.Send(sim::PushFrame({.command = kRegister}, sim::OfferOf({.deviceId = std::string(32, 'd'),
                                                                       .password = "secret",
                                                                       .serial = "SN1",
                                                                       .address = 0xC0000207,
                                                                       .version = 0x0300209C})));
        const Wire answer = link.Read(20);
        link.Read(answer.U32At(16));
        registered = WaitForException(ZAFO_EXCEPTION_DEVICE_REGISTERED).user;
        return link;
    }

    void AwaitLoss() { EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_DEVICE_LOST).user, registered); }

    void AwaitLogOut() { EXPECT_EQ(logOuts.Next(), registered); }

    TempFolder folder;
    // For the broadcast, which takes the sound card.
    std::optional<StandIn<sim::Sonvale>> sonvale;
    int32_t handle = ZAFO_INVALID_HANDLE;
    int32_t registered = ZAFO_INVALID_HANDLE;
    Recorder<int32_t> logOuts;

private:
    static int32_t ZAFO_CALL OnRegister(int32_t id, const ZAFO_DVR_PUSH_DEVICE_INFO* info,
                                        ZAFO_DVR_PUSH_HEARTBEAT_PARAM*, void* context) {
        if (info->byLogon == 0) static_cast<Silence*>(context)->logOuts.Add(id);
        return 0;
    }
};

void ZAFO_CALL Ignore(int32_t, const char*, uint32_t, uint32_t, void*) {}

void ZAFO_CALL IgnoreSerial(int32_t, int32_t, int32_t, const char*, uint32_t, void*) {}

// The answer to a live view's start, with its stream's head.
Wire StreamReply() {
    return Words({40}) + Pattern(40).U8(0, 'H').U16(8, 0) + Wire(1);
}

sim::Connection& LiveView(Silence& test) {
    return test.Hold(kLiveView, StreamReply(), [](int32_t user) {
        const ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1, .dwBlocking = 1};
        return ZAFO_DVR_RealPlay_V40(user, &info, nullptr, nullptr);
    });
}

sim::Connection& ZeroChannel(Silence& test) {
    return test.Hold(kZeroLiveView, StreamReply(), [](int32_t user) {
        const ZAFO_DVR_LIVEVIEW_INFO_V30 info{.lChannel = 1};
        return ZAFO_DVR_ZeroStartPlay(user, &info, nullptr, nullptr, ZAFO_TRUE);
    });
}

sim::Connection& Alarm(Silence& test) {
    return test.Hold(kArmV30, {}, ZAFO_DVR_SetupAlarmChan_V30);
}

sim::Connection& AlarmHostSerial(Silence& test) {
    return test.Hold(kAlarmHostSerial, {}, [](int32_t user) {
        return ZAFO_DVR_AlarmHostSerialStart(user, 1, IgnoreSerial, nullptr);
    });
}

sim::Connection& Talk(Silence& test) {
    return test.Hold(kTalk, {},
                     [](int32_t user) { return ZAFO_DVR_StartVoiceCom_MR_V30(user, 1, Ignore, nullptr); });
}

sim::Connection& FileSearch(Silence& test) {
    return test.Hold(kFiles, {}, [](int32_t user) { return ZAFO_DVR_FindFile(user, 1, 0, &kStart, &kStop); });
}

sim::Connection& PlayBack(Silence& test) {
    return test.Hold(kPlayBackByTime, {},
                     [](int32_t user) { return ZAFO_DVR_PlayBackByTime(user, 1, &kStart, &kStop, nullptr); });
}

sim::Connection& Backup(Silence& test) {
    return test.Hold(kBackup, {}, [](int32_t user) {
        const ZAFO_DVR_BACKUP_TIME_COND cond{1, kStart, kStop, {}, 4, 5, 6, {}};
        return ZAFO_DVR_BackupByTime(user, &cond);
    });
}

sim::Connection& Download(Silence& test) {
    const std::string file = test.folder.Path("downloaded");
    return test.Hold(kDownload, Words({200}),
                     [&](int32_t user) { return ZAFO_DVR_StartDownload(user, 1, nullptr, 0, file.c_str()); });
}

void AwaitDownloadFailure(Silence& test) {
    uint32_t progress = 0;
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetDownloadState(test.handle, &progress) == 3; }));
}

sim::Connection& EmailTest(Silence& test) {
    return test.Hold(kEmailTest, {}, ZAFO_DVR_StartEmailTest);
}

sim::Connection& FlowTest(Silence& test) {
    return test.Hold(kFlowTest, {}, [](int32_t user) {
        const ZAFO_DVR_NETWORK_FLOW_PARAM param{};
        return ZAFO_DVR_StartNetworkFlowTest(user, &param, nullptr, nullptr);
    });
}

sim::Connection& Format(Silence& test) {
    return test.Hold(kFormat, {}, [](int32_t user) { return ZAFO_DVR_FormatDisk(user, 0); });
}

sim::Connection& PassiveDecode(Silence& test) {
    return test.Hold(kPassiveDecode, {}, [](int32_t user) {
        const ZAFO_DVR_PASSIVE_DECODE_PARAM param{};
        return ZAFO_DVR_MatrixStartPassiveDecode(user, 3, &param);
    });
}

sim::Connection& RemoteConfig(Silence& test) {
    return test.Hold(kRemoteExchangeCommand, {}, [](int32_t user) {
        return ZAFO_DVR_StartRemoteConfig(user, kRemoteExchange, nullptr, 0, nullptr, nullptr);
    });
}

void AwaitRemoteConfigFailure(Silence& test) {
    uint32_t state = 0;
    EXPECT_TRUE(Eventually(
        [&] { return ZAFO_DVR_GetRemoteConfigState(test.handle, &state) && state == kRemoteConfigFailed; }));
}

sim::Connection& Broadcast(Silence& test) {
    test.sonvale.emplace();
    return test.Hold(kTalk, {}, [](int32_t user) { return ZAFO_DVR_AddDVR_V30(user, 1); });
}

sim::Connection& AudioUpload(Silence& test) {
    static const Wire audio(100);
    return test.Hold(kAudioUpload, {}, [](int32_t user) {
        const ZAFO_DVR_UPLOAD_FILE_PARAM param{.bySourceKind = 2,
                                               .byFileType = 1,
                                               .byRequestWord = 200,
                                               .byAudioType = 6,
                                               .pBuffer = audio.data(),
                                               .dwBufferLength = audio.Size32()};
        return ZAFO_DVR_StartUploadFile(user, &param);
    });
}

void AwaitUploadFailure(Silence& test) {
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetUploadFileState(test.handle) == kFailedState; }));
}

sim::Connection& Upgrade(Silence& test) {
    const std::string file = test.folder.Write("firmware", Pattern(10));
    return test.Hold(kUpgrade, {}, [&](int32_t user) { return ZAFO_DVR_Upgrade(user, file.c_str()); });
}

void AwaitUpgradeFailure(Silence& test) {
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetUpgradeState(test.handle) == kLinkLostState; }));
}

sim::Connection& PictureUpload(Silence& test) {
    const std::string file = test.folder.Write("picture", Pattern(3000));
    return test.Hold(kPicUpload, {}, [&](int32_t user) {
        ZAFO_DVR_PIC_UPLOAD_PARAM upload{80, 1, 2, {9, 9}, 3, 4, {9, 9}, 0x0506, 0x0708, {0xAA}, {9}};
        return ZAFO_DVR_PicUpload(user, file.c_str(), &upload);
    });
}

void AwaitPictureUploadFailure(Silence& test) {
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetPicUploadState(test.handle) == kLinkLostState; }));
}

sim::Connection& InquestUpload(Silence& test) {
    const std::string file = test.folder.Write("clip.bin", Pattern(10));
    return test.Hold(kInquestUpload, {},
                     [&](int32_t user) { return ZAFO_DVR_InquestUploadFile(user, file.c_str()); });
}

void AwaitInquestUploadFailure(Silence& test) {
    uint32_t percent = 0;
    EXPECT_TRUE(Eventually([&] {
        return ZAFO_DVR_InquestGetUploadState(test.handle, &percent) == INQUEST_UPLOAD_NETWORK_FAILURE;
    }));
}

sim::Connection& ScreenPicture(Silence& test) {
    return test.Hold(kScreenPicture, {},
                     [](int32_t user) { return ZAFO_DVR_StartScreenPic(user, 8, nullptr, nullptr); });
}

sim::Connection& T1Test(Silence& test) {
    return test.Hold(kT1Test, {}, [](int32_t user) {
        const ZAFO_DVR_T1_TEST_PARAM param{};
        return ZAFO_DVR_StartT1Test(user, &param);
    });
}

void AwaitT1Failure(Silence& test) {
    int32_t status = 0;
    EXPECT_TRUE(
        Eventually([&] { return ZAFO_DVR_GetT1TestStatus(test.handle, &status) && status == kFailedState; }));
}

sim::Connection& AudioDownload(Silence& test) {
    const std::string file = test.folder.Path("in.wav");
    return test.Hold(kAudioDownload, Wire(32).U32(28, 1000),
                     [&](int32_t user) { return ZAFO_DVR_StartDownloadAudio(user, 7, file.c_str()); });
}

void AwaitAudioFailure(Silence& test) {
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetDownloadFileState(test.handle) == kFailedState; }));
}

void AwaitSearchFailure(Silence& test) {
    ZAFO_DVR_FILE_SEARCH_RET file;
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_FindNextFile(test.handle, &file) == ZAFO_FIND_FAILED; }));
}

template <uint32_t kType>
void Exception(Silence& test) {
    test.AwaitException(kType);
}

// The long time-out is six receive time-outs: 30 s by default, 12 s with the short one. Where the ticks and
// the link's own time-outs raise one count, it reaches that many intervals in half the time or a tick more.
const Case kCases[] = {
    {.name = "TcpLiveView",
     .start = LiveView,
     .awaitReport = Exception<ZAFO_EXCEPTION_LIVE_VIEW>,
     .usual = {15, 28},
     .shortened = {5, 12.5}},
    {.name = "ZeroChannel",
     .start = ZeroChannel,
     .awaitReport = Exception<ZAFO_EXCEPTION_LIVE_VIEW>,
     .usual = {15, 28},
     .shortened = {5, 12.5}},
    {.name = "ArmedAlarmLink",
     .start = Alarm,
     .awaitReport = Exception<ZAFO_EXCEPTION_ALARM>,
     .usual = {15, 28},
     .shortened = {5, 12.5}},
    // The link's time-out is the check interval, 20 s, and its first silent report is a loss already.
    {.name = "RegisteredDeviceLost",
     .start = [](Silence& test) -> sim::Connection& { return test.Register(); },
     .awaitReport = [](Silence& test) { test.AwaitLoss(); },
     .usual = {20, 32},
     .shortened = {20, 32}},
    {.name = "RegisteredDeviceLoggedOut",
     .start = [](Silence& test) -> sim::Connection& { return test.Register(); },
     .awaitReport = [](Silence& test) { test.AwaitLogOut(); },
     .usual = {20, 72},
     .shortened = {20, 72}},
    // Debug data shortly before the limit does not put it off: only statuses 2 and 20 do.
    {.name = "AlarmHostSerialDebugData",
     .start = AlarmHostSerial,
     .awaitReport = Exception<ZAFO_EXCEPTION_SERIAL>,
     .usual = {30, 45},
     .shortened = {10, 15.5},
     .usualNudge = Nudge{Packet(Words({57, 1})), 27},
     .shortNudge = Nudge{Packet(Words({57, 1})), 7}},
    {.name = "AlarmHostSerialKeepAlive",
     .start = AlarmHostSerial,
     .awaitReport = Exception<ZAFO_EXCEPTION_SERIAL>,
     .usual = {51, 62},
     .shortened = {16, 22},
     .usualNudge = Nudge{Packet(Words({2})), 21},
     .shortNudge = Nudge{Packet(Words({2})), 7}},
    // Audio starts the count again.
    {.name = "VoiceTalk",
     .start = Talk,
     .awaitReport = Exception<ZAFO_EXCEPTION_VOICE>,
     .usual = {51, 62},
     .shortened = {16, 22},
     .usualNudge = Nudge{Packet(Words({1}) + Wire(80)), 21},
     .shortNudge = Nudge{Packet(Words({1}) + Wire(80)), 7}},
    // Those whose link alone counts: six of its receive time-outs by default, two with the short one.
    {.name = "FileSearch",
     .start = FileSearch,
     .awaitReport = AwaitSearchFailure,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "PlayBack",
     .start = PlayBack,
     .awaitReport = Exception<ZAFO_EXCEPTION_PLAYBACK>,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "Backup",
     .start = Backup,
     .awaitReport = Exception<ZAFO_EXCEPTION_BACKUP>,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "Download",
     .start = Download,
     .awaitReport = AwaitDownloadFailure,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "EmailTest",
     .start = EmailTest,
     .awaitReport = Exception<ZAFO_EXCEPTION_EMAIL_TEST>,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "NetworkFlowTest",
     .start = FlowTest,
     .awaitReport = Exception<ZAFO_EXCEPTION_NETWORK_FLOW_TEST>,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "DiskFormat",
     .start = Format,
     .awaitReport = Exception<ZAFO_EXCEPTION_DISK_FORMAT>,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "VoiceBroadcast",
     .start = Broadcast,
     .awaitReport = Exception<ZAFO_EXCEPTION_VOICE>,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "AudioUpload",
     .start = AudioUpload,
     .awaitReport = AwaitUploadFailure,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "Upgrade",
     .start = Upgrade,
     .awaitReport = AwaitUpgradeFailure,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "PictureUpload",
     .start = PictureUpload,
     .awaitReport = AwaitPictureUploadFailure,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "InquestUpload",
     .start = InquestUpload,
     .awaitReport = AwaitInquestUploadFailure,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "ScreenPicture",
     .start = ScreenPicture,
     .awaitReport = Exception<ZAFO_EXCEPTION_PICTURE_VIEW>,
     .usual = {30, 36},
     .shortened = {10, 16}},
    {.name = "RemoteConfig",
     .start = RemoteConfig,
     .awaitReport = AwaitRemoteConfigFailure,
     .usual = {30, 36},
     .shortened = {10, 16}},
    // Six intervals, whatever the receive time-out.
    {.name = "PassiveDecode",
     .start = PassiveDecode,
     .awaitReport = Exception<ZAFO_EXCEPTION_PASSIVE_DECODE>,
     .usual = {30, 36},
     .shortened = {30, 36}},
    // Its interval is 15 s, and the short time-out leaves one of them.
    {.name = "T1Test",
     .start = T1Test,
     .awaitReport = AwaitT1Failure,
     .usual = {30, 36},
     .shortened = {15, 21}},
    {.name = "AudioDownload",
     .start = AudioDownload,
     .awaitReport = AwaitAudioFailure,
     .usual = {30, 36},
     .shortened = {10, 16}},
};

TEST_P(Silence, IsReportedWhenTheSessionsRuleSays) {
    const auto& [row, shortened] = GetParam();
    SpeedUp(kSpeedUp);
    ASSERT_OK(ZAFO_DVR_SetReconnect(5000, ZAFO_FALSE));
    if (shortened) ZAFO_DVR_SetRecvTimeOut(kShortRecvTimeOutMs);

    sim::Connection& link = row.start(*this);
    const Clock::time_point begun = Clock::now();
    if (const std::optional<Nudge>& nudge = shortened ? row.shortNudge : row.usualNudge) {
        std::this_thread::sleep_until(begun + Hurried(nudge->at));
        ASSERT_TRUE(link.Send(nudge->block));
    }
    row.awaitReport(*this);
    const double seconds = SecondsSince(begun);
    RecordProperty("seconds", std::to_string(seconds));
    const Window& window = shortened ? row.shortened : row.usual;
    EXPECT_GE(seconds, window.from - kStartedBefore);
    EXPECT_LE(seconds, window.to);
}

std::string NameOf(const testing::TestParamInfo<Param>& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Short" : "Usual");
}

INSTANTIATE_TEST_SUITE_P(Sessions, Silence, testing::Combine(testing::ValuesIn(kCases), testing::Bool()),
                         NameOf);

}  // namespace
}  // namespace quorvex::test
