// Files that a transfer can't move whole.
#include <quorvex/audio_transfer.h>

#include <filesystem>

#include "jorm/bytes/Bytes.h"
#include "support/DeviceTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kUpload = 0x111249;
constexpr uint32_t kDownload = 0x11124a;
constexpr int32_t kRunning = 2, kFailed = 3;

class TransferLimits : public DeviceTest {
protected:
    TempFolder folder;
};

TEST_F(TransferLimits, AFileOfFourGibibytesOrMoreIsRefused) {
    // Sparse, so it costs no disk. Its length's low 32 bits would announce 100 bytes.
    const std::string huge = folder.Write("huge.wav", Wire(44));
    for (const uint64_t length : {uint64_t{1} << 32, (uint64_t{1} << 32) + 100}) {
        std::filesystem::resize_file(huge, length);
        EXPECT_NO_HANDLE(ZAFO_DVR_StartUploadAudio(user, 0, 0, huge.c_str()), ZAFO_ERR_OPEN_FILE);
        ZAFO_DVR_UPLOAD_FILE_PARAM param{.bySourceKind = 1, .byFileType = 1};
        SetText(param.sPath, huge);
        EXPECT_NO_HANDLE(ZAFO_DVR_StartUploadFile(user, &param), ZAFO_ERR_OPEN_FILE);
    }
    EXPECT_EQ(device.Count(kUpload), 0u);
}

TEST_F(TransferLimits, ADownloadThatCantBeWrittenFails) {
    device.Hold(kDownload, Wire(32).U32(28, 1000));
    const int32_t download = Valid(ZAFO_DVR_StartDownloadAudio(user, 1, "/dev/full"));
    auto& link = device.WaitForLink(kDownload);
    link.Send(Packet(Words({20}) + Pattern(100)));
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetDownloadFileState(download) != kRunning; }));
    EXPECT_EQ(ZAFO_DVR_GetDownloadFileState(download), kFailed);
    EXPECT_EQ(ZAFO_DVR_GetDownloadFileProgress(download), 0) << "nothing was written";
    EXPECT_OK(ZAFO_DVR_StopDownloadFile(download));
}

}  // namespace
}  // namespace quorvex::test
