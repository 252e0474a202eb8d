// The sessions whose link alone counts the silence: six of its receive time-outs by default, two with the
// short one.
#include <quorvex/audio_transfer.h>
#include <quorvex/backup.h>
#include <quorvex/download.h>
#include <quorvex/file_upload.h>
#include <quorvex/jobs.h>
#include <quorvex/log_search.h>
#include <quorvex/passive_decode.h>
#include <quorvex/playback.h>
#include <quorvex/remote_config.h>
#include <quorvex/screen_picture.h>
#include <quorvex/upgrade.h>
#include <quorvex/voice.h>

#include "silence/Silence.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kTalk = 0x111030;
constexpr uint32_t kFiles = 0x30100;
constexpr uint32_t kPlayBackByTime = 0x30102;
constexpr uint32_t kPlayBackExtended = 0x3010c;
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

sim::Connection& FileSearch(Silence& test) {
    return test.Hold(kFiles, {}, [](int32_t user) { return ZAFO_DVR_FindFile(user, 1, 0, &kStart, &kStop); });
}

sim::Connection& PlayBack(Silence& test) {
    return test.Hold(kPlayBackByTime, {},
                     [](int32_t user) { return ZAFO_DVR_PlayBackByTime(user, 1, &kStart, &kStop, nullptr); });
}

sim::Connection& ExtendedPlayBack(Silence& test) {
    return test.Hold(kPlayBackExtended, {}, [](int32_t user) {
        return ZAFO_DVR_PlayBackByTime_NEW(user, 1, &kStart, &kStop, 0, 0, nullptr);
    });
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

// Six of the link's receive time-outs by default, two with the short one.
Case OnTheLinkAlone(const char* name, std::function<sim::Connection&(Silence&)> start,
                    std::function<void(Silence&)> awaitReport, SilenceKind rule = SilenceKind::Session) {
    return {.name = name,
            .rule = rule,
            .start = std::move(start),
            .awaitReport = std::move(awaitReport),
            .usual = {30, 36},
            .shortened = {10, 16}};
}

const Case kLinkSessions[] = {
    OnTheLinkAlone("FileSearch", FileSearch, AwaitSearchFailure),
    OnTheLinkAlone("PlayBack", PlayBack, ExceptionOf<ZAFO_EXCEPTION_PLAYBACK>, SilenceKind::Playback),
    // Five times as patient.
    {.name = "ExtendedPlayBack",
     .rule = SilenceKind::ExtendedPlayback,
     .start = ExtendedPlayBack,
     .awaitReport = ExceptionOf<ZAFO_EXCEPTION_PLAYBACK>,
     .usual = {150, 156},
     .shortened = {50, 56}},
    OnTheLinkAlone("Backup", Backup, ExceptionOf<ZAFO_EXCEPTION_BACKUP>),
    OnTheLinkAlone("Download", Download, AwaitDownloadFailure),
    OnTheLinkAlone("EmailTest", EmailTest, ExceptionOf<ZAFO_EXCEPTION_EMAIL_TEST>),
    OnTheLinkAlone("NetworkFlowTest", FlowTest, ExceptionOf<ZAFO_EXCEPTION_NETWORK_FLOW_TEST>),
    OnTheLinkAlone("DiskFormat", Format, ExceptionOf<ZAFO_EXCEPTION_DISK_FORMAT>),
    OnTheLinkAlone("VoiceBroadcast", Broadcast, ExceptionOf<ZAFO_EXCEPTION_VOICE>),
    OnTheLinkAlone("AudioUpload", AudioUpload, AwaitUploadFailure),
    OnTheLinkAlone("Upgrade", Upgrade, AwaitUpgradeFailure),
    OnTheLinkAlone("PictureUpload", PictureUpload, AwaitPictureUploadFailure),
    OnTheLinkAlone("InquestUpload", InquestUpload, AwaitInquestUploadFailure),
    OnTheLinkAlone("ScreenPicture", ScreenPicture, ExceptionOf<ZAFO_EXCEPTION_PICTURE_VIEW>),
    OnTheLinkAlone("RemoteConfig", RemoteConfig, AwaitRemoteConfigFailure),
    // Six intervals, whatever the receive time-out.
    {.name = "PassiveDecode",
     .start = PassiveDecode,
     .awaitReport = ExceptionOf<ZAFO_EXCEPTION_PASSIVE_DECODE>,
     .usual = {30, 36},
     .shortened = {30, 36}},
    // Its interval is 15 s, and the short time-out leaves one of them.
    {.name = "T1Test",
     .rule = SilenceKind::T1Test,
     .start = T1Test,
     .awaitReport = AwaitT1Failure,
     .usual = {30, 36},
     .shortened = {15, 21}},
    OnTheLinkAlone("AudioDownload", AudioDownload, AwaitAudioFailure),
};

}  // namespace

std::span<const Case> LinkSessions() {
    return kLinkSessions;
}

INSTANTIATE_TEST_SUITE_P(LinkAlone, Silence,
                         testing::Combine(testing::ValuesIn(kLinkSessions), testing::Bool()), NameOf);

}  // namespace quorvex::test
