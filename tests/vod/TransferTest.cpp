// Backups on the device, and downloads of the files that it offers.
#include <quorvex/backup.h>
#include <quorvex/download.h>
#include <quorvex/search.h>

#include <cstring>
#include <future>

#include "vod/VodTest.h"

namespace quorvex::test {
namespace {

class TransferTest : public VodTest {
protected:
    struct Start {
        uint32_t command;
        std::function<int32_t()> call;
    };

    // One start of each kind that waits for its device's answer.
    std::vector<Start> Starts() {
        return {
            {kByTime, [this] { return ZAFO_DVR_PlayBackByTime(user, 3, &from, &to, nullptr); }},
            {0x30100, [this] { return ZAFO_DVR_FindFile(user, 3, 0, &from, &to); }},
            {0x1110e1, [this] { return ZAFO_DVR_BackupByTime(user, &backupCond); }},
            {0x11628b, [this] { return ZAFO_DVR_StartDownload(user, 1, nullptr, 0, localFile.c_str()); }},
        };
    }

    const ZAFO_DVR_BACKUP_TIME_COND backupCond{3, from, to, {}, 4, 5, 6, {}};
    const std::string localFile = folder.Path("a");
};

TEST_F(TransferTest, ABackupKeepsItsFinalStatusAndReportsALostLink) {
    device.Hold(0x1110e1);
    uint32_t status = 0;
    const int32_t finished = Valid(ZAFO_DVR_BackupByTime(user, &backupCond));
    auto& link = device.WaitForLink(0x1110e1);
    EXPECT_EQ(link.FirstRequest().body, Wire(124).U32(0, 3).Put(4, span).U32(84, 0x04000506));
    link.Send(FrameOf(50) + FrameOf(100) + FrameOf(7));
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_OK(ZAFO_DVR_GetBackupProgress(finished, &status));
    EXPECT_EQ(status, 100u);

    const int32_t lost = Valid(ZAFO_DVR_BackupByTime(user, &backupCond));
    device.WaitForLink(0x1110e1).HangUp();
    WaitForException(ZAFO_EXCEPTION_BACKUP);
    EXPECT_OK(ZAFO_DVR_GetBackupProgress(lost, &status));
    EXPECT_EQ(status, 400u);

    const int32_t garbled = Valid(ZAFO_DVR_BackupByTime(user, &backupCond));
    device.WaitForLink(0x1110e1).Send(FrameOf(50) + Packet(Wire(2)) + FrameOf(100));
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_BACKUP).handle, garbled);
    EXPECT_OK(ZAFO_DVR_GetBackupProgress(garbled, &status));
    EXPECT_EQ(status, 400u);
}

TEST_F(TransferTest, BackupRecordsAreCheckedAndCut) {
    device.Reply(0x1110e0);
    ZAFO_DVR_BACKUP_NAME_COND names{};
    std::string(40, 'n').copy(names.struFile[1].sFileName, 40);
    names.byField3797 = 9;
    Valid(ZAFO_DVR_BackupByName(user, &names));
    const Wire sent = device.LastRequest(0x1110e0).body;
    EXPECT_EQ(sent.Slice(84, 32), Wire(32, 'n'));
    EXPECT_EQ(sent.Slice(1604), Wire(68).U8(33, 9));
    EXPECT_NO_HANDLE(ZAFO_DVR_Backup(user, 1, &names, sizeof names - 1), 17);
    const ZAFO_DVR_INQUEST_RESUME_COND resume{.dwField0 = 3};
    EXPECT_NO_HANDLE(ZAFO_DVR_InquestResumeEvent(user, &resume), 17);
}

TEST_F(TransferTest, PicturesEventsAndTheFifthKindAreSentInTheirDeviceForm) {
    for (const uint32_t command : {0x1110e2, 0x30d2c, 0x116118})
        device.Reply(command);

    ZAFO_DVR_BACKUP_PICTURE_COND pictures{.dwSize = 1, .dwField4 = 2};
    auto& last = pictures.struPicture[49];
    std::string(64, 'p').copy(last.sFileName, 64);
    last.dwField88 = 0x0a0b0c0d;
    std::memset(last.byField92, 9, sizeof last.byField92);
    std::memset(last.byReserved132, 5, sizeof last.byReserved132);
    pictures.byField8208[31] = 6;
    pictures.byReserved8240 = 5;
    pictures.byField8241 = 7;
    EXPECT_OK(ZAFO_DVR_StopBackup(Valid(ZAFO_DVR_BackupPicture(user, &pictures))));
    const Wire sentPictures = device.LastRequest(0x1110e2).body;
    ASSERT_EQ(sentPictures.size(), 7276u);
    EXPECT_EQ(sentPictures.Slice(0, 8), Words({7276, 2}));
    EXPECT_EQ(sentPictures.Slice(8 + 49 * 144, 64), Wire(64, 'p'));
    EXPECT_EQ(sentPictures.Slice(8 + 49 * 144 + 68),
              Wire(144).U32(0, 0x0a0b0c0d).Fill(4, 40, 9).U8(107, 6).U8(109, 7));
    EXPECT_NO_HANDLE(ZAFO_DVR_Backup(user, ZAFO_BACKUP_PICTURES, &pictures, sizeof pictures - 1), 17);

    ZAFO_DVR_INQUEST_RESUME_COND resume{.dwField0 = 2};
    auto& entry = resume.struEntry[1];
    entry.dwField0[11] = 11;
    entry.byField48 = 1;
    entry.byField49 = 2;
    entry.wField50 = 0x0304;
    entry.dwField52 = 0x05060708;
    std::memset(entry.byReserved56, 9, sizeof entry.byReserved56);
    EXPECT_OK(ZAFO_DVR_InquestStopResume(Valid(ZAFO_DVR_InquestResumeEvent(user, &resume))));
    EXPECT_EQ(device.LastRequest(0x30d2c).body,
              Wire(364).U32(0, 2).U32(84 + 44, 11).Put(84 + 48, Hex("0102 0304 05060708")));

    ZAFO_DVR_BACKUP_KIND5_COND fifth{.dwSize = 3};
    fifth.byField4[0] = 1;
    fifth.byField36[127] = 2;
    fifth.byField164 = 3;
    fifth.byField165 = 4;
    fifth.byReserved166[0] = 5;
    EXPECT_OK(ZAFO_DVR_StopBackup(Valid(ZAFO_DVR_Backup(user, ZAFO_BACKUP_KIND5, &fifth, sizeof fifth))));
    EXPECT_EQ(device.LastRequest(0x116118).body,
              Wire(196).U32(0, 196).U8(4, 1).U8(163, 2).U8(164, 3).U8(165, 4));
    EXPECT_NO_HANDLE(ZAFO_DVR_Backup(user, 6, &fifth, sizeof fifth), 17);
}

TEST_F(TransferTest, LogoutEndsBackupsAndDownloadsQuietly) {
    device.Hold(0x1110e1);
    device.Hold(0x11628b, Words({200}));
    const int32_t backup = Valid(ZAFO_DVR_BackupByTime(user, &backupCond));
    auto& backupLink = device.WaitForLink(0x1110e1);
    const int32_t download = Valid(ZAFO_DVR_StartDownload(user, 1, nullptr, 0, localFile.c_str()));
    auto& downloadLink = device.WaitForLink(0x11628b);
    backupLink.Send(FrameOf(50));
    downloadLink.Send(FrameOf(20, Pattern(100)));
    uint32_t progress = 0;
    EXPECT_TRUE(
        Eventually([&] { return ZAFO_DVR_GetDownloadState(download, &progress) == 2 && progress == 50; }));
    ASSERT_OK(ZAFO_DVR_Logout_V30(user));
    EXPECT_TRUE(backupLink.WaitForClose());
    EXPECT_TRUE(downloadLink.WaitForClose());
    EXPECT_FAILS(ZAFO_DVR_GetBackupProgress(backup, &progress), 12);
    EXPECT_NO_HANDLE(ZAFO_DVR_GetDownloadState(download, &progress), 12);
    EXPECT_EQ(folder.Read("a"), Pattern(100));
    EXPECT_EQ(exceptions.Count(), 0u);
}

TEST_F(TransferTest, LogoutEndsAStartThatWaitsForItsAnswer) {
    // So that only the logout can end the wait.
    TolerateSilence(100);
    for (const Start& each : Starts()) {
        device.HoldUnanswered(each.command);
        std::future<int32_t> start = std::async(std::launch::async, each.call);
        auto& link = device.WaitForLink(each.command);
        ASSERT_OK(ZAFO_DVR_Logout_V30(user));
        EXPECT_TRUE(link.WaitForClose());
        ASSERT_EQ(start.wait_for(kPatience), std::future_status::ready);
        EXPECT_EQ(start.get(), -1);
        Login();
    }
    EXPECT_FALSE(folder.Has("a"));
}

TEST_F(TransferTest, EachStartGivesUpOnADeviceThatKeepsForgettingTheLogin) {
    for (const Start& each : Starts()) {
        device.Reply(each.command, 30);
        EXPECT_NO_HANDLE(each.call(), 47);
        EXPECT_EQ(device.Count(each.command), 4u) << "the first request and three after new logins";
    }
    EXPECT_FALSE(folder.Has("a"));
}

TEST_F(TransferTest, SilenceEndsABackupAndADownload) {
    SpeedUp(50);
    device.Hold(0x1110e1);
    device.Hold(0x11628b, Words({200}));
    const int32_t backup = Valid(ZAFO_DVR_BackupByTime(user, &backupCond));
    const int32_t download = Valid(ZAFO_DVR_StartDownload(user, 1, nullptr, 0, localFile.c_str()));
    device.WaitForLink(0x1110e1).Send(FrameOf(50));
    device.WaitForLink(0x11628b).Send(FrameOf(20, Pattern(100)));
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_BACKUP).handle, backup);
    uint32_t progress = 0;
    EXPECT_OK(ZAFO_DVR_GetBackupProgress(backup, &progress));
    EXPECT_EQ(progress, 400u);
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetDownloadState(download, &progress) == 3; }));
    EXPECT_EQ(progress, 50u);
}

TEST_F(TransferTest, ADownloadReplacesTheFileAndTellsHowItEnded) {
    const struct {
        size_t sent;
        Wire end;
        int32_t state;
        uint32_t percent;
    } cases[] = {{200, FrameOf(21), 1, 100},
                 {100, FrameOf(22), 3, 50},
                 {100, FrameOf(9), 4, 50},
                 {250, FrameOf(9), 1, 100},
                 {100, Packet(Wire(2)), 3, 50}};
    device.Hold(0x11628b, Words({200}));
    for (const auto& each : cases) {
        const int32_t handle =
            Valid(ZAFO_DVR_StartDownload(user, 1, nullptr, 0, folder.Write("a", Wire(500)).c_str()));
        device.WaitForLink(0x11628b).Send(FrameOf(20, Pattern(each.sent)) + each.end);
        uint32_t percent = 0;
        EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetDownloadState(handle, &percent) == each.state; }));
        EXPECT_EQ(percent, each.percent);
        EXPECT_OK(ZAFO_DVR_StopDownload(handle));
        EXPECT_EQ(folder.Read("a"), Pattern(each.sent));
    }
}

TEST_F(TransferTest, ARefusedDownloadLeavesTheFolderAsItWas) {
    ZAFO_DVR_TRANSFER_COND cond{.dwSize = 44};
    EXPECT_EQ(ZAFO_DVR_StartDownload(user, 0, &cond, 44, folder.Write("old", "kept").c_str()), -1);
    const std::string path = folder.Path("new");
    EXPECT_EQ(ZAFO_DVR_StartDownload(user, 0, &cond, 44, path.c_str()), -1);
    EXPECT_EQ(device.Count(0x11612c), 2u);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartDownload(user, 0, nullptr, 44, path.c_str()), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartDownload(user, 2, &cond, 44, path.c_str()), 17);
    cond.dwSize = 40;
    EXPECT_NO_HANDLE(ZAFO_DVR_StartDownload(user, 0, &cond, 44, path.c_str()), 6);
    EXPECT_EQ(folder.ReadText("old"), "kept");
    EXPECT_FALSE(folder.Has("new"));
}

}  // namespace
}  // namespace quorvex::test
