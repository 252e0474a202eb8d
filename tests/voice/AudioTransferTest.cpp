#include <quorvex/audio_transfer.h>

#include "jorm/bytes/Bytes.h"
#include "support/DeviceTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kUpload = 0x111249;
constexpr uint32_t kDownload = 0x11124a;
constexpr int32_t kFinished = 1, kRunning = 2, kFailed = 3;

void ZAFO_CALL Collect(int32_t, uint32_t, const uint8_t* data, uint32_t length, void* recorder) {
    ByteRecorder::From(recorder).Add(data, length);
}

// Asks after its own download and ends it.
struct Stopper {
    static void ZAFO_CALL OnData(int32_t, uint32_t, const uint8_t* data, uint32_t length, void* user) {
        Stopper& stopper = *static_cast<Stopper*>(user);
        stopper.received.Add(data, length);
        EXPECT_EQ(ZAFO_DVR_GetDownloadFileProgress(stopper.handle), 0)
            << "a block counts once it is handed on";
        EXPECT_OK(ZAFO_DVR_StopDownloadFile(stopper.handle));
        EXPECT_NO_HANDLE(ZAFO_DVR_GetDownloadFileState(stopper.handle), ZAFO_ERR_CALL_ORDER);
        stopper.returned = true;
    }

    std::atomic<int32_t> handle = -1;
    // The link closes inside the callback: the test must not clean up before the callback has asked.
    std::atomic<bool> returned = false;
    ByteRecorder received;
};

class AudioTransfer : public DeviceTest {
protected:
    AudioTransfer() {
        device.Hold(kUpload);
        device.Hold(kDownload, Wire(32).U32(28, 1000));
    }

    static int32_t Result(int32_t handle) {
        Eventually([&] { return ZAFO_DVR_GetUploadFileState(handle) != kRunning; });
        return ZAFO_DVR_GetDownloadFileState(handle);
    }

    static Wire Data(const Wire& bytes) { return Packet(Words({20}) + bytes); }

    int32_t Download() { return ZAFO_DVR_StartDownloadAudio(user, 7, folder.Path("in.wav").c_str()); }

    int32_t Upload(const Wire& audio) {
        const ZAFO_DVR_UPLOAD_FILE_PARAM param{.bySourceKind = 2,
                                               .byFileType = 1,
                                               .byRequestWord = 200,
                                               .byAudioType = 6,
                                               .pBuffer = audio.data(),
                                               .dwBufferLength = audio.Size32()};
        return ZAFO_DVR_StartUploadFile(user, &param);
    }

    TempFolder folder;
    ByteRecorder received;
    Stopper stopper;
};

TEST_F(AudioTransfer, UploadsOneBlockForEachRequest) {
    const Wire file = Pattern(2500).LittleU16(22, 2).LittleU32(24, 44100).LittleU16(34, 16);
    const int32_t upload =
        Valid(ZAFO_DVR_StartUploadAudio(user, 9, 1, folder.Write("out.wav", file).c_str()));
    EXPECT_EQ(device.LastRequest(kUpload).body,
              Wire(36).U32(0, 9).U8(4, 1).U8(5, 2).U16(6, 2).U32(8, 44100).U32(32, 2500));
    EXPECT_EQ(ZAFO_DVR_GetAudioProgress(upload), 0);

    auto& link = device.WaitForLink(kUpload);
    for (const auto& [offset, percent] : {std::pair<size_t, int>{0, 40}, {1024, 81}, {2048, 100}}) {
        link.SendPacket(Words({3}));
        EXPECT_EQ(link.ReadPacket(), file.Slice(offset, 1024));
        EXPECT_EQ(ZAFO_DVR_GetUploadFileProgress(upload), percent);
    }
    EXPECT_EQ(ZAFO_DVR_GetUploadFileState(upload), kRunning);
    link.SendPacket(Words({5}));
    EXPECT_EQ(Result(upload), kFinished);
    EXPECT_EQ(ZAFO_DVR_StopUploadFile(upload), 1);
    EXPECT_NO_HANDLE(ZAFO_DVR_StopUploadFile(upload), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_StopDownloadFile(upload), ZAFO_ERR_CALL_ORDER);
}

TEST_F(AudioTransfer, UploadsABufferThatIsShorterThanAHeader) {
    Valid(Upload(Pattern(26).LittleU16(22, 1).LittleU16(24, 8000)));
    EXPECT_EQ(device.LastRequest(kUpload).body,
              Wire(36).U32(0, 200).U8(4, 6).U16(6, 1).U32(8, 8000).U32(32, 26));
    auto& link = device.WaitForLink(kUpload);
    link.SendPacket(Words({3}));
    EXPECT_EQ(link.ReadPacket(), Pattern(26).LittleU16(22, 1).LittleU16(24, 8000));

    for (const auto& [bits, code] : {std::pair{8u, 1}, {24u, 0}}) {
        Valid(Upload(Wire(44).LittleU16(34, bits)));
        EXPECT_EQ(device.LastRequest(kUpload).body.U8At(5), code);
    }
}

TEST_F(AudioTransfer, DownloadReplacesTheFileOnlyOnceAccepted) {
    folder.Write("in.wav", Wire(5000, 0xEE));
    device.Once(kDownload, sim::Answer(13));
    EXPECT_EQ(Download(), -1);
    EXPECT_EQ(folder.Read("in.wav"), Wire(5000, 0xEE));

    const int32_t download = Valid(Download());
    EXPECT_EQ(device.LastRequest(kDownload).body, Words({7}));
    auto& link = device.WaitForLink(kDownload);
    const Wire longerThanAnnounced = Pattern(1200);
    link.Send(Data(longerThanAnnounced.Slice(0, 250)));
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetDownloadFileProgress(download) == 25; }));
    link.Send(Data(longerThanAnnounced.Slice(250)) + Packet(Words({5})));
    EXPECT_EQ(Result(download), kFinished);
    EXPECT_EQ(ZAFO_DVR_GetAudioProgress(download), 100);
    EXPECT_EQ(folder.Read("in.wav"), longerThanAnnounced);
    EXPECT_OK(ZAFO_DVR_StopAudioOperate(download));
}

TEST_F(AudioTransfer, AQuickDownloadToACallbackStaysFinished) {
    device.On(kDownload, sim::AnswerThen(Wire(32), Data(Pattern(90)) + Packet(Words({5})) + Data(Wire(9))));
    const ZAFO_DVR_DOWNLOAD_FILE_PARAM param{
        .byDestinationKind = 2, .byFileType = 1, .cbData = Collect, .pUser = &received};
    const int32_t download = Valid(ZAFO_DVR_StartDownloadFile(user, &param));
    EXPECT_EQ(Result(download), kFinished);
    EXPECT_EQ(ZAFO_DVR_GetAudioProgress(download), 0) << "no length was announced";
    EXPECT_OK(ZAFO_DVR_StopDownloadFile(download));
    EXPECT_EQ(received.All(), Pattern(90));
}

TEST_F(AudioTransfer, ARefusalAnUnknownCodeOrAShortMessageFailsIt) {
    for (const Wire& message : {Words({4}), Words({99}), Wire(3)}) {
        const int32_t upload = Valid(Upload(Wire(100)));
        device.WaitForLink(kUpload).SendPacket(message);
        EXPECT_EQ(Result(upload), kFailed);

        const int32_t download = Valid(Download());
        device.WaitForLink(kDownload).Send(Packet(message) + Data(Wire(10)));
        EXPECT_EQ(Result(download), kFailed);
        EXPECT_EQ(folder.Read("in.wav"), Wire());
    }
}

TEST_F(AudioTransfer, AStopEndsItHalfWay) {
    const int32_t upload = Valid(Upload(Pattern(2500)));
    auto& uploadLink = device.WaitForLink(kUpload);
    uploadLink.SendPacket(Words({3}));
    EXPECT_EQ(uploadLink.ReadPacket(), Pattern(1024));
    EXPECT_EQ(ZAFO_DVR_StopUploadFile(upload), 1);
    EXPECT_EQ(uploadLink.ReadToEnd(), Wire());

    const int32_t download = Valid(Download());
    auto& downloadLink = device.WaitForLink(kDownload);
    downloadLink.Send(Data(Pattern(300)));
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetDownloadFileProgress(download) == 30; }));
    EXPECT_OK(ZAFO_DVR_StopDownloadFile(download));
    EXPECT_TRUE(downloadLink.WaitForClose());
    EXPECT_EQ(folder.Read("in.wav"), Pattern(300));
    EXPECT_NO_HANDLE(ZAFO_DVR_GetDownloadFileState(download), ZAFO_ERR_CALL_ORDER);
}

TEST_F(AudioTransfer, ADownloadsCallbackMayStopIt) {
    const ZAFO_DVR_DOWNLOAD_FILE_PARAM param{
        .byDestinationKind = 2, .byFileType = 1, .cbData = Stopper::OnData, .pUser = &stopper};
    stopper.handle = Valid(ZAFO_DVR_StartDownloadFile(user, &param));
    auto& link = device.WaitForLink(kDownload);
    link.Send(Data(Pattern(100)) + Data(Pattern(100, 1)));
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_TRUE(Eventually([&] { return stopper.returned.load(); }));
    EXPECT_EQ(stopper.received.All(), Pattern(100));
}

TEST_F(AudioTransfer, SilenceFailsIt) {
    SpeedUp(200);
    EXPECT_EQ(Result(Valid(Upload(Wire(100)))), kFailed);
    EXPECT_EQ(Result(Valid(Download())), kFailed);
}

TEST_F(AudioTransfer, BadArgumentsNeverReachTheDevice) {
    const std::string missing = folder.Path("no/such.wav");
    EXPECT_NO_HANDLE(ZAFO_DVR_StartUploadAudio(user, 0, 0, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartUploadAudio(user, 0, 0, missing.c_str()), ZAFO_ERR_OPEN_FILE);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartDownloadAudio(user, 0, missing.c_str()), ZAFO_ERR_OPEN_FILE);
    EXPECT_NO_HANDLE(Upload(Wire()), ZAFO_ERR_PARAMETER);

    struct Case {
        uint8_t kind, fileType;
        std::string path;
        uint32_t error;
    };
    for (const Case& bad :
         {Case{1, 1, missing, ZAFO_ERR_OPEN_FILE}, Case{1, 2, missing, ZAFO_ERR_PARAMETER},
          Case{3, 1, missing, ZAFO_ERR_PARAMETER}, Case{1, 1, std::string(260, 'x'), ZAFO_ERR_PARAMETER}}) {
        ZAFO_DVR_UPLOAD_FILE_PARAM upload{.bySourceKind = bad.kind, .byFileType = bad.fileType};
        ZAFO_DVR_DOWNLOAD_FILE_PARAM download{.byDestinationKind = bad.kind, .byFileType = bad.fileType};
        SetText(upload.sPath, bad.path);
        SetText(download.sPath, bad.path);
        EXPECT_NO_HANDLE(ZAFO_DVR_StartUploadFile(user, &upload), bad.error);
        EXPECT_NO_HANDLE(ZAFO_DVR_StartDownloadFile(user, &download), bad.error);
    }
    EXPECT_EQ(device.Count(kUpload) + device.Count(kDownload), 0u);
}

TEST_F(AudioTransfer, ControlSendsItsTwoWords) {
    device.Reply(0x11124b);
    EXPECT_OK(ZAFO_DVR_AudioCtrl(user, 3, 0x01020304));
    EXPECT_EQ(device.LastRequest(0x11124b).body, Words({3, 0x01020304}));
}

}  // namespace
}  // namespace quorvex::test
