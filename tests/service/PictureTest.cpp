#include <quorvex/screen_picture.h>

#include "service/ServiceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kPicUpload = 0x11131a;
constexpr uint32_t kOldScreenPic = 0x1119b0;
constexpr uint32_t kPicView = 0x1119d0;

void ZAFO_CALL OnPicture(int32_t, uint32_t type, const uint8_t* data, uint32_t length, void* recorder) {
    Recorder<Wire>::From(recorder).Add(Words({type}) + Wire(data, length));
}

class PictureTest : public ServiceTest {
protected:
    PictureTest() {
        for (const uint32_t command : {kPicUpload, kOldScreenPic, kPicView}) {
            device.Hold(command);
        }
    }

    int32_t Upload(const Wire& picture) { return ZAFO_DVR_PicUpload(user, FileOf(picture).c_str(), &upload); }

    ZAFO_DVR_PIC_UPLOAD_PARAM upload{80, 1, 2, {9, 9}, 3, 4, {9, 9}, 0x0506, 0x0708, {0xAA}, {9}};
    Recorder<Wire> received;
    Recorder<Wire> receivedLater;
};

TEST_F(PictureTest, UploadsAPieceForEachAcknowledgement) {
    const Wire picture = Pattern(3000);
    const int32_t handle = Valid(Upload(picture));
    sim::Connection& link = device.WaitForLink(kPicUpload);
    EXPECT_EQ(link.FirstRequest().body,
              Wire(80).Put(0, Hex("00000050 01020000 03040000 05060708 00000bb8 aa")));
    for (const auto& [offset, percent] : {std::pair(0, 34), {1024, 68}, {2048, 100}}) {
        EXPECT_EQ(link.ReadPacket(), picture.Slice(offset, 1024));
        EXPECT_TRUE(link.ReadSome(20ms).empty());
        link.Send(Report({24}));
        const int expected = percent;
        EXPECT_BECOMES(ZAFO_DVR_GetPicUploadProgress(handle), expected);
    }
    EXPECT_EQ(ZAFO_DVR_GetPicUploadState(handle), 2);
    link.Send(Report({1}));
    EXPECT_TRUE(link.ReadToEnd().empty());
    EXPECT_EQ(ZAFO_DVR_GetPicUploadState(handle), 1);
    EXPECT_OK(ZAFO_DVR_CloseUploadHandle(handle));
}

TEST_F(PictureTest, AnUploadEndsWithARefusalALostLinkOrAClose) {
    for (const auto& [last, state] : {std::pair(Report({23}), 3), {Report({77}), 2}, {Wire(), 4}}) {
        const int32_t handle = Valid(Upload(Pattern(3000)));
        sim::Connection& link = device.WaitForLink(kPicUpload);
        link.ReadPacket();
        link.Send(last);
        link.FinishSending();
        EXPECT_TRUE(link.ReadToEnd().empty());
        EXPECT_EQ(ZAFO_DVR_GetPicUploadState(handle), state);
    }
    const int32_t handle = Valid(Upload(Pattern(3000)));
    sim::Connection& link = device.WaitForLink(kPicUpload);
    link.ReadPacket();
    EXPECT_OK(ZAFO_DVR_CloseUploadHandle(handle));
    EXPECT_TRUE(link.ReadToEnd().empty());

    device.ClearRequests();
    EXPECT_NO_HANDLE(Upload({}), 39);
    upload.dwSize = 81;
    EXPECT_NO_HANDLE(Upload(Pattern(1)), 6);
    EXPECT_TRUE(device.Requests().empty());
}

TEST_F(PictureTest, AViewsRequestDependsOnTheDevicesVersion) {
    ZAFO_DVR_PIC_PREVIEW_PARAM param{56, 1, 2, {9}, 3, {9}, 4, 5, 6, 7, {9}};
    Login({.version = 0x040028C1});
    Valid(ZAFO_DVR_StartPicPreview(user, &param, nullptr, nullptr));
    EXPECT_EQ(device.LastRequest(kPicView).body,
              Wire(56).Words(0, {56, 1, 2}).U8(24, 3).Words(28, {4, 5, 6}).U8(40, 7));
    Valid(ZAFO_DVR_StartScreenPic(user, 8, nullptr, nullptr));
    EXPECT_EQ(device.LastRequest(kPicView).body, Wire(56).Words(0, {56, 8}));

    Login({.version = 0x040028C0});
    Valid(ZAFO_DVR_StartPicPreview(user, &param, nullptr, nullptr));
    EXPECT_EQ(device.LastRequest(kOldScreenPic).body, Hex("00000001"));
    Valid(ZAFO_DVR_StartScreenPic(user, 8, nullptr, nullptr));
    EXPECT_EQ(device.LastRequest(kOldScreenPic).body, Hex("08000000"));

    param.dwSize = 55;
    EXPECT_NO_HANDLE(ZAFO_DVR_StartPicPreview(user, &param, nullptr, nullptr), 6);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartPicPreview(user, nullptr, nullptr, nullptr), 17);
}

TEST_F(PictureTest, AForgottenLoginIsRenewedButTheViewMustBeStartedAgain) {
    device.ForgetLogins();
    EXPECT_NO_HANDLE(ZAFO_DVR_StartScreenPic(user, 0, nullptr, nullptr), 47);
    EXPECT_EQ(device.Count(kPicView), 1u);
    Valid(ZAFO_DVR_StartScreenPic(user, 0, nullptr, nullptr));
}

TEST_F(PictureTest, AViewDeliversItsFramesAndSurvivesALostLink) {
    ASSERT_OK(ZAFO_DVR_SetReconnect(1, ZAFO_TRUE));
    const int32_t handle = Valid(ZAFO_DVR_StartScreenPic(user, 0, OnPicture, &received));
    sim::Connection& first = device.WaitForLink(kPicView);
    first.Send(Report({1, 11}) + Report({2, 12}) + Report({3, 13}) + Report({4, 14}));
    EXPECT_EQ(received.WaitForCount(3), (std::vector{Words({2, 11}), Words({0, 13}), Words({3, 14})}));

    EXPECT_OK(ZAFO_DVR_SetPicViewDataCallBack(handle, OnPicture, &receivedLater));
    device.Once(kPicView, sim::Answer(32));
    first.Reset();
    sim::Connection& second = device.WaitForLink(kPicView);
    for (const uint32_t type : {0x8019, 0x8019, 0x8020}) {
        EXPECT_EQ(WaitForException(type).handle, handle);
    }
    second.Send(Report({1, 15}));
    EXPECT_EQ(receivedLater.Next(), Words({2, 15}));

    ASSERT_OK(ZAFO_DVR_SetReconnect(1, ZAFO_FALSE));
    second.Reset();
    EXPECT_EQ(exceptions.Next(), (Exception{0x8021, user, handle}));
    EXPECT_OK(ZAFO_DVR_StopScreenPic(handle));
}

TEST_F(PictureTest, RequestsPicturesForAnAddress) {
    ZAFO_DVR_PIC_VIEW_REQUEST request{180, {"10.1.2.3", "::1"}, 0x1234, 5, {9}};
    EXPECT_OK(ZAFO_DVR_PicViewRequest(user, &request));
    EXPECT_EQ(device.LastRequest(kPicView).body,
              Wire(60).Words(0, {60, 0x0302010A}).U8(23, 1).U16(28, 0x1234).U8(30, 5));
    request.dwSize = 0;
    EXPECT_FAILS(ZAFO_DVR_PicViewRequest(user, &request), 6);
}

}  // namespace
}  // namespace quorvex::test
