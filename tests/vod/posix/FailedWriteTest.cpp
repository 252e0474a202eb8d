// Local files that refuse what is written to them.
#include <quorvex/download.h>

#include "support/posix/SmallFiles.h"
#include "vod/VodTest.h"

namespace quorvex::test {
namespace {

constexpr char kFullDisk[] = "/dev/full";

class FailedWriteTest : public VodTest {
protected:
    FailedWriteTest() { device.Hold(kByTime, spanReply); }

    static bool Reaches(int32_t handle, int32_t position) {
        return Eventually([&] { return ZAFO_DVR_GetPlayBackPos(handle) == position; });
    }
};

TEST_F(FailedWriteTest, EndsADownloadButNotAPlayback) {
    const int32_t download = Valid(ZAFO_DVR_GetFileByTime(user, 3, &from, &to, kFullDisk));
    device.WaitForLink(kByTime).Send(FrameOf(20, Pattern(100)) + FrameOf(21));
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_PLAYBACK),
              (Exception{ZAFO_EXCEPTION_PLAYBACK, user, download}));
    EXPECT_EQ(ZAFO_DVR_GetDownloadPos(download), 200) << "the end after the failure counts for nothing";
    EXPECT_OK(ZAFO_DVR_StopGetFile(download));

    const int32_t playback = Valid(ZAFO_DVR_PlayBackByTime(user, 3, &from, &to, nullptr));
    auto& link = device.WaitForLink(kByTime);
    ASSERT_OK(ZAFO_DVR_PlayBackSaveData(playback, kFullDisk));
    link.Send(FrameOf(20, Pattern(100)));
    EXPECT_TRUE(Reaches(playback, 10));
    link.Send(FrameOf(21));
    EXPECT_TRUE(Reaches(playback, 100));
    EXPECT_OK(ZAFO_DVR_StopPlayBack(playback));
    EXPECT_EQ(exceptions.Count(), 1u);
}

TEST_F(FailedWriteTest, ADownloadWhoseHeadWasNotWrittenCannotFinish) {
    device.Hold(kByName, Words({1000, 60, 1500, 40}) + head);
    const int32_t handle = Valid(ZAFO_DVR_GetFileByName(user, "ch01", kFullDisk));
    device.WaitForLink(kByName).Send(FrameOf(21));
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_PLAYBACK).handle, handle);
    EXPECT_EQ(ZAFO_DVR_GetDownloadPos(handle), 200);
    EXPECT_OK(ZAFO_DVR_StopGetFile(handle));
}

// The write that fails holds several frames: what fitted stays, in order, and the rest of the stream counts
// for nothing.
TEST_F(FailedWriteTest, AWriteFailingInsideAGatheredBlockEndsTheDownload) {
    constexpr size_t kRoom = 100000;
    Wire sent = headFrame;
    Wire saved = head;
    for (uint32_t i = 0; i < 20; ++i) {
        const Wire block = Pattern(32000, i);
        sent += FrameOf(20, block);
        saved += block;
    }
    {
        const SmallFiles small(kRoom);
        const int32_t handle = Valid(ZAFO_DVR_GetFileByTime(user, 3, &from, &to, folder.Path("a").c_str()));
        device.WaitForLink(kByTime).Send(sent + FrameOf(21));
        EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_PLAYBACK),
                  (Exception{ZAFO_EXCEPTION_PLAYBACK, user, handle}));
        EXPECT_EQ(ZAFO_DVR_GetDownloadPos(handle), 200);
        EXPECT_OK(ZAFO_DVR_StopGetFile(handle));
    }
    EXPECT_EQ(folder.Read("a"), saved.Slice(0, kRoom));
    EXPECT_EQ(exceptions.Count(), 1u);
}

TEST_F(FailedWriteTest, FailsAFileDownload) {
    device.Hold(0x11628b, Words({200}));
    const int32_t handle = Valid(ZAFO_DVR_StartDownload(user, 1, nullptr, 0, kFullDisk));
    device.WaitForLink(0x11628b).Send(FrameOf(20, Pattern(100)) + FrameOf(21));
    uint32_t percent = 1;
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetDownloadState(handle, &percent) == 3; }));
    EXPECT_EQ(percent, 0u);
    EXPECT_OK(ZAFO_DVR_StopDownload(handle));
}

}  // namespace
}  // namespace quorvex::test
