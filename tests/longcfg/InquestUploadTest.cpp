#include <quorvex/file_upload.h>

#include "longcfg/LongJobTest.h"

namespace quorvex::test {
namespace {

using InquestUploadTest = ServiceTest;

constexpr uint32_t kPlainUpload = 0x30d09;
constexpr uint32_t kRoomUpload = 0x30d20;
constexpr ZAFO_DVR_INQUEST_ROOM kRoom{4, {9}};

TEST_F(InquestUploadTest, TheDeviceLearnsTheLastPartOfThePath) {
    const Wire file = Pattern(10);
    const std::string longName(40, 'n');
    const struct {
        uint32_t version;
        std::string name;
        bool withRoom;
        uint32_t command;
        Wire body;
    } cases[] = {
        {0x0300209C, "clip.bin", false, kPlainUpload, Wire(40).Text(0, "clip.bin").U32(36, 10)},
        {0x0300209C, longName, false, kPlainUpload, Wire(40).Text(0, longName.substr(0, 36)).U32(36, 10)},
        {0x0300209B, "clip.bin", true, kPlainUpload, Wire(40).Text(0, "clip.bin").U32(36, 10)},
        {0x0300209C, "clip.bin", true, kRoomUpload,
         Wire(24).U8(0, 4) + Wire(40).Text(0, "clip.bin").U32(36, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Login({.version = c.version});
        device.Hold(c.command);
        const std::string path = folder.Write(c.name, file);
        const int32_t handle = Valid(c.withRoom ? ZAFO_DVR_InquestUploadFile_V30(user, &kRoom, path.c_str())
                                                : ZAFO_DVR_InquestUploadFile(user, path.c_str()));
        auto& link = device.WaitForLink(c.command);
        EXPECT_EQ(link.FirstRequest().body, c.body);
        EXPECT_EQ(link.Read(14), Words({10}) + file);
        EXPECT_OK(ZAFO_DVR_InquestUploadClose(handle));
    }
}

TEST_F(InquestUploadTest, APathOfMoreThan128CharactersIsRefused) {
    if (folder.Path().size() > 100) GTEST_SKIP() << "the temporary folder leaves no room for a name";
    const size_t room = 128 - folder.Path().size() - 1;
    const std::string fits = folder.Write(std::string(room, 'f'), Pattern(3));
    const std::string tooLong = folder.Write(std::string(room + 1, 'f'), Pattern(3));
    ASSERT_EQ(fits.size(), 128u);
    device.Hold(kRoomUpload);
    EXPECT_OK(ZAFO_DVR_InquestUploadClose(Valid(ZAFO_DVR_InquestUploadFile_V30(user, &kRoom, fits.c_str()))));
    EXPECT_NO_HANDLE(ZAFO_DVR_InquestUploadFile_V30(user, &kRoom, tooLong.c_str()), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_InquestUploadFile_V30(user, nullptr, fits.c_str()), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_InquestUploadFile_V30(user, &kRoom, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_InquestUploadFile(user, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(kRoomUpload), 1u);

    uint32_t percent = 0;
    EXPECT_EQ(ZAFO_DVR_InquestGetUploadState(0, nullptr), -1);
    EXPECT_EQ(ZAFO_DVR_GetLastError(), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(ZAFO_DVR_InquestGetUploadState(-1, &percent), -1);
    EXPECT_EQ(ZAFO_DVR_GetLastError(), ZAFO_ERR_PARAMETER);
}

TEST_F(InquestUploadTest, AWaitingDeviceGoesOnToFinish) {
    const Wire file = Pattern(100);
    device.Hold(kRoomUpload);
    const int32_t handle =
        Valid(ZAFO_DVR_InquestUploadFile_V30(user, &kRoom, folder.Write("clip", file).c_str()));
    auto& link = device.WaitForLink(kRoomUpload);
    EXPECT_EQ(link.Read(104), Words({100}) + file);
    uint32_t percent = 0;
    link.Send(Report({301}));
    EXPECT_BECOMES(ZAFO_DVR_InquestGetUploadState(handle, &percent), INQUEST_UPLOAD_WAITING);
    link.Send(Report({1}));
    EXPECT_BECOMES(ZAFO_DVR_InquestGetUploadState(handle, &percent), INQUEST_UPLOAD_FINISHED);
    EXPECT_EQ(percent, 100u);
    EXPECT_OK(ZAFO_DVR_InquestUploadClose(handle));
    EXPECT_FAILS(ZAFO_DVR_InquestUploadClose(handle), ZAFO_ERR_CALL_ORDER);
}

}  // namespace
}  // namespace quorvex::test
