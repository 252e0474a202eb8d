#include <future>

#include "base/protocol/PushModeCarrier.h"
#include "base/usercontrol/UserCtrl.h"
#include "module/query/NetSearch.h"
#include "search/SearchTest.h"

namespace quorvex::test {
namespace {

Wire Files(uint32_t count, uint32_t firstSize = 0) {
    Wire files(count * 44);
    for (uint32_t i = 0; i < count; ++i)
        files.U32(i * 44 + 40, firstSize + i);
    return Records(count, files);
}

// Expects files whose sizes count up from 0, and then the status.
void ExpectFilesThen(int32_t handle, uint32_t count, int32_t status) {
    ZAFO_DVR_FILE_SEARCH_RET file;
    for (uint32_t i = 0; i < count; ++i) {
        ASSERT_EQ(Await(ZAFO_DVR_FindNextFile, handle, file), 1000) << i;
        ASSERT_EQ(file.dwFileSize, i);
    }
    EXPECT_EQ(Await(ZAFO_DVR_FindNextFile, handle, file), status);
}

TEST_F(SearchTest, TheEndComesOnceAndNoMatchRepeats) {
    ZAFO_DVR_FILE_SEARCH_RET file;
    Serve(kFiles, Packet(Words({25})) + Files(2) + Packet(Words({99})) + Files(1, 2) + Finished() + Files(1));
    const int32_t found = Valid(FindFile());
    ExpectFilesThen(found, 3, 1003);
    EXPECT_EQ(ZAFO_DVR_FindNextFile(found, &file), 1002);

    Serve(kFiles, Files(0) + Finished());
    const int32_t empty = Valid(FindFile());
    ExpectFilesThen(empty, 0, 1001);
    EXPECT_EQ(ZAFO_DVR_FindNextFile(empty, &file), 1001);
}

TEST_F(SearchTest, AFramePastTheCapacityIsDroppedWithAllLaterOnes) {
    Wire frames;
    for (uint32_t first = 0; first < 3900; first += 100)
        frames += Files(100, first);
    Serve(kFiles, frames + Files(101, 3900) + Files(1, 3900) + Finished());
    ExpectFilesThen(Valid(FindFile()), 3900, 1003);
}

TEST_F(SearchTest, AMalformedFrameFailsTheSearchAfterItsKeptRecords) {
    for (const Wire& bad :
         {Packet(Wire(2)), Packet(Words({27})), Records(2, Wire(87)), Records(0x40000000, Wire(44))}) {
        Serve(kFiles, Files(1) + bad + Files(1, 1) + Finished());
        const int32_t handle = Valid(FindFile());
        ExpectFilesThen(handle, 1, 1004);
        ExpectFilesThen(handle, 0, 1004);
    }
}

TEST_F(SearchTest, AHangUpFailsOnlyAnUnfinishedSearch) {
    for (const bool finished : {false, true}) {
        device.On(kFiles, [finished](const sim::Request&, sim::Connection& link) {
            link.Reply();
            link.Send(Files(2) + (finished ? Finished() : Wire()));
            link.HangUp();
        });
        ExpectFilesThen(Valid(FindFile()), 2, finished ? 1003 : 1004);
    }
}

TEST_F(SearchTest, SilenceFailsASearchOnEitherKindOfLink) {
    SpeedUp(200);
    Serve(kFiles, {});
    Serve(0x30d06, {});
    ExpectFilesThen(Valid(FindFile()), 0, 1004);
    ExpectFilesThen(Valid(ZAFO_DVR_InquestFindFile(user)), 0, 1004);
}

TEST_F(SearchTest, HandlesEndWithTheirCloseOrTheLogout) {
    EXPECT_NO_HANDLE(FindFile(), 23);
    device.Hold(kFiles);
    const int32_t handle = Valid(FindFile());
    auto& link = device.WaitForLink(kFiles);
    EXPECT_NO_HANDLE(ZAFO_DVR_FindNextFile(handle, nullptr), 17);
    EXPECT_FAILS(ZAFO_DVR_FindLogClose(handle), 12);
    EXPECT_FAILS(ZAFO_DVR_FindClose(512), 17);
    EXPECT_OK(ZAFO_DVR_FindClose(handle));
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_FAILS(ZAFO_DVR_FindClose(handle), 12);

    const int32_t second = Valid(FindFile());
    EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    ZAFO_DVR_FILE_SEARCH_RET file;
    EXPECT_NO_HANDLE(ZAFO_DVR_FindNextFile(second, &file), 12);
}

TEST_F(SearchTest, LogoutAndCleanupEndAStartThatWaitsForItsAnswer) {
    // So that only the logout or the clean-up can end the wait.
    TolerateSilence(100);
    for (const bool cleanup : {false, true}) {
        SCOPED_TRACE(cleanup ? "cleanup" : "logout");
        device.HoldUnanswered(kFiles);
        std::future<int32_t> start = std::async(std::launch::async, [this] { return FindFile(); });
        auto& link = device.WaitForLink(kFiles);
        ASSERT_OK(cleanup ? ZAFO_DVR_Cleanup() : ZAFO_DVR_Logout_V30(user));
        EXPECT_TRUE(link.WaitForClose());
        ASSERT_EQ(start.wait_for(kPatience), std::future_status::ready);
        EXPECT_EQ(start.get(), -1);
        if (cleanup) {
            ASSERT_OK(ZAFO_DVR_Init());
        } else {
            Login();
        }
    }
}

// Stands in for the registration and the listening server.
class PushSearchTest : public SearchTest, private PushModeCarrier {
protected:
    PushSearchTest() {
        LOGIN_RECORD record = *GetLoginRecord(user);
        record.device.pushMode = true;
        record.carrier = this;
        pushUser = *AddUser(record);
        JORM_SetAddrPort(record.address, 0);
        m_listener = Socket::Tcp(record.address.family);
        EXPECT_TRUE(JORM_Bind(m_listener, record.address) && JORM_Listen(m_listener, 4) &&
                    JORM_GetSocketAddr(m_listener, &m_address, nullptr));
    }

    bool CallBack(int32_t userId, int32_t handle, const Wire& frames) {
        auto& link = device.Dial(JORM_GetAddrPort(m_address));
        Socket socket = JORM_Accept(m_listener, nullptr, kWaitForever);
        return Start3GSearch(userId, handle, SearchKind::File, socket, [] { return true; }) &&
               link.Send(frames);
    }

    int32_t pushUser = -1;
    Wire request;

private:
    bool SendCommandUseHeartLink(int32_t, uint32_t, Bytes body, RECV_BUF&) override {
        request = Wire(body.data(), body.size());
        return true;
    }
    bool StopCmsWork(int32_t) override { return true; }

    Socket m_listener;
    JORM_ADDR_T m_address{};
};

TEST_F(PushSearchTest, TheRequestNamesTheHandleAndOneLinkIsTaken) {
    const auto cond = WithTimes<ZAFO_DVR_FILE_SEARCH_COND>();
    Valid(ZAFO_DVR_FindFile_V30(pushUser, &cond));
    const int32_t newer = Valid(ZAFO_DVR_FindFile_V30(pushUser, &cond));
    EXPECT_EQ(request, Wire(148).Put(36, Times()).U16(144, newer));
    const int32_t handle = Valid(ZAFO_DVR_FindFile(pushUser, 0, 0, &kStart, &kStop));
    EXPECT_EQ(request, Wire(84).Put(32, Times()).U16(80, handle));

    EXPECT_FALSE(CallBack(user, handle, {}));
    EXPECT_OK(CallBack(pushUser, handle, Files(2) + Finished()));
    EXPECT_FAILS(CallBack(pushUser, handle, {}), 12);
    ExpectFilesThen(handle, 2, 1003);

    Serve(kFiles, {});
    EXPECT_FAILS(CallBack(user, Valid(FindFile()), {}), 12);
}

TEST_F(PushSearchTest, ASearchThatGetsNoLinkFails) {
    SpeedUp(200);
    ExpectFilesThen(Valid(ZAFO_DVR_InquestFindFile(pushUser)), 0, 1004);
}

}  // namespace
}  // namespace quorvex::test
