#include <quorvex/jobs.h>

#include "service/ServiceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kExpand = 0x111115;
constexpr uint32_t kFastConfig = 0x111106;
constexpr uint32_t kEmailTest = 0x111081;

class JobsTest : public ServiceTest {
protected:
    JobsTest() {
        for (const uint32_t command : {kFormat, kExpand, kFastConfig, kEmailTest, kFlowTest, kT1Test}) {
            device.Hold(command);
        }
    }

    Recorder<Wire> received;
};

template <typename Status>
int64_t StatusOf(ZAFO_BOOL(ZAFO_CALL* query)(int32_t, Status*), int32_t handle) {
    Status status{};
    return query(handle, &status) ? int64_t{status} : -1;
}

std::tuple<int32_t, int32_t, int32_t> FormatProgress(int32_t handle) {
    int32_t disk = -9, percent = -9, state = -9;
    ZAFO_DVR_GetFormatProgress(handle, &disk, &percent, &state);
    return {disk, percent, state};
}

TEST_F(JobsTest, FormatFollowsTheDisks) {
    const int32_t handle = Valid(ZAFO_DVR_FormatDisk(user, 255));
    sim::Connection& link = device.WaitForLink(kFormat);
    EXPECT_EQ(link.FirstRequest().body, Words({255}));
    EXPECT_EQ(FormatProgress(handle), std::tuple(-1, 0, 0));
    link.Send(Report({28, 1, 50}));
    EXPECT_BECOMES(FormatProgress(handle), std::tuple(1, 50, 0));
    link.Send(Report({28, 2}));
    EXPECT_BECOMES(FormatProgress(handle), std::tuple(2, 50, 0));
    link.Send(Report({29}));
    EXPECT_BECOMES(FormatProgress(handle), std::tuple(2, 100, 1));

    int32_t value = 0;
    EXPECT_FAILS(ZAFO_DVR_GetFormatProgress(handle, &value, nullptr, &value), 17);
    EXPECT_OK(ZAFO_DVR_CloseFormatHandle(handle));
    EXPECT_TRUE(link.WaitForClose());
}

TEST_F(JobsTest, AFailedFormatPostsOneException) {
    for (const Wire& last : {Report({16}), Report({12}) + Report({29}), Report({99}), Wire()}) {
        const int32_t handle = Valid(ZAFO_DVR_FormatDisk(user, 0));
        sim::Connection& link = device.WaitForLink(kFormat);
        link.Send(last);
        link.HangUp();
        EXPECT_EQ(exceptions.Next(), (Exception{0x8011, user, handle}));
        EXPECT_EQ(FormatProgress(handle), std::tuple(-1, 0, 2));
    }
}

TEST_F(JobsTest, NoStatusEndsAnExpansionOrAFastConfiguration) {
    const int32_t expand = Valid(ZAFO_DVR_ExpandDisk(user, 0x01020304));
    const int32_t config = Valid(ZAFO_DVR_RaidFastConfig(user, "a name of twenty chr"));
    EXPECT_EQ(device.LastRequest(kExpand).body, Hex("01020304"));
    EXPECT_EQ(device.LastRequest(kFastConfig).body, Text("a name of twenty"));
    for (const auto& [command, query, handle] :
         {std::tuple(kExpand, &ZAFO_DVR_GetExpandProgress, expand),
          std::tuple(kFastConfig, &ZAFO_DVR_FastConfigProcess, config)}) {
        const auto status = [query = query, handle = handle] { return StatusOf(query, handle); };
        sim::Connection& link = device.WaitForLink(command);
        EXPECT_EQ(status(), 0);
        link.Send(Packet(Wire(3)) + Report({500}) + Report({100}));
        EXPECT_BECOMES(status(), 100);
        link.HangUp();
        EXPECT_BECOMES(status(), 400);
        EXPECT_FAILS(query(handle, nullptr), 17);
    }
    EXPECT_OK(ZAFO_DVR_CloseExpandHandle(expand));
    EXPECT_OK(ZAFO_DVR_CloseFastConfig(config));

    Valid(ZAFO_DVR_RaidFastConfig(user, "abc"));
    EXPECT_EQ(device.LastRequest(kFastConfig).body, Wire(16).Text(0, "abc"));
    EXPECT_NO_HANDLE(ZAFO_DVR_RaidFastConfig(user, nullptr), 17);
}

TEST_F(JobsTest, TheOutcomeOfAnEmailTestIsFinal) {
    for (const int outcome : {100, 500}) {
        const int32_t handle = Valid(ZAFO_DVR_StartEmailTest(user));
        sim::Connection& link = device.WaitForLink(kEmailTest);
        link.Send(Report({2}));
        EXPECT_BECOMES(StatusOf(ZAFO_DVR_GetEmailTestProgress, handle), 2);
        link.Send(Report({outcome}) + Report({2}));
        link.FinishSending();
        EXPECT_TRUE(link.WaitForClose());
        EXPECT_EQ(StatusOf(ZAFO_DVR_GetEmailTestProgress, handle), outcome);
        EXPECT_OK(ZAFO_DVR_StopEmailTest(handle));
    }
    SpeedUp(500);
    const int32_t silent = Valid(ZAFO_DVR_StartEmailTest(user));
    EXPECT_EQ(exceptions.Next(), (Exception{0x8013, user, silent}));
    EXPECT_EQ(StatusOf(ZAFO_DVR_GetEmailTestProgress, silent), 400);
}

TEST_F(JobsTest, AnEmailTestIsRepeatedOnceForAForgottenLogin) {
    device.ForgetLogins();
    Valid(ZAFO_DVR_StartEmailTest(user));
    device.ClearRequests();
    device.Reply(kEmailTest, 30);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartEmailTest(user), 47);
    EXPECT_EQ(device.Count(kEmailTest), 2u);
}

void ZAFO_CALL OnFlow(int32_t, const ZAFO_DVR_NETWORK_FLOW_REPORT* report, void* recorder) {
    Recorder<Wire>::From(recorder).Add(Words({report->dwLength, report->dwField4, report->dwField8}));
}

TEST_F(JobsTest, FlowReportsReachTheCallbackUntilTheLinkIsLost) {
    const ZAFO_DVR_NETWORK_FLOW_PARAM param{0, 5, 6, {0xFF}};
    const int32_t handle = Valid(ZAFO_DVR_StartNetworkFlowTest(user, &param, OnFlow, &received));
    sim::Connection& link = device.WaitForLink(kFlowTest);
    EXPECT_EQ(link.FirstRequest().body, Words({20, 5, 6, 0, 0}));
    link.Send(Report({9}) + Report({2, 3, 4}));
    link.HangUp();
    EXPECT_EQ(exceptions.Next(), (Exception{0x8018, user, handle}));
    EXPECT_EQ(received.All(), std::vector<Wire>{Words({16, 2, 3})});
    EXPECT_OK(ZAFO_DVR_StopNetworkFlowTest(handle));
}

TEST_F(JobsTest, SilenceEndsAFlowTestAndAT1Test) {
    SpeedUp(500);
    const ZAFO_DVR_NETWORK_FLOW_PARAM param{};
    const int32_t flow = Valid(ZAFO_DVR_StartNetworkFlowTest(user, &param, nullptr, nullptr));
    device.WaitForLink(kFlowTest).Send(Report({1, 2}));
    EXPECT_EQ(exceptions.Next(), (Exception{0x8018, user, flow}));

    const ZAFO_DVR_T1_TEST_PARAM noCallback{};
    const int32_t t1 = Valid(ZAFO_DVR_StartT1Test(user, &noCallback));
    device.WaitForLink(kT1Test).Send(Packet(Words({0, 0, 0, 1, 0}) + Text("a")));
    EXPECT_BECOMES(StatusOf(ZAFO_DVR_GetT1TestStatus, t1), 3);
    EXPECT_OK(ZAFO_DVR_StopNetworkFlowTest(flow));
    EXPECT_OK(ZAFO_DVR_StopTT1Test(t1));
    EXPECT_EQ(exceptions.Count(), 1u);
}

void ZAFO_CALL OnT1Data(int32_t user, uint32_t type, const uint8_t* data, uint32_t length, void* recorder) {
    Recorder<Wire>::From(recorder).Add(Words({user, type}) + (data ? Wire(data, length) : Text("end")));
}

TEST_F(JobsTest, T1DataIsCutToItsBlock) {
    const auto block = [](int length, int kind, const char* data) {
        return Packet(Words({0, 0, 0, length, kind}) + Text(data));
    };
    const ZAFO_DVR_T1_TEST_PARAM param{.cbData = OnT1Data, .pUser = &received};
    const int32_t silent = Valid(ZAFO_DVR_StartT1Test(user, &param));
    sim::Connection& lost = device.WaitForLink(kT1Test);
    EXPECT_TRUE(lost.FirstRequest().body.empty());
    const int32_t handle = Valid(ZAFO_DVR_StartT1Test(user, &param));
    EXPECT_EQ(StatusOf(ZAFO_DVR_GetT1TestStatus, handle), 2);
    device.WaitForLink(kT1Test).Send(block(2, 0, "abc") + block(0, 1, "") + Report({0, 0, 0, 4}) +
                                     block(9999, 0, "de") + block(0, 2, ""));
    const Wire head = Words({user, 0});
    EXPECT_EQ(received.WaitForCount(3),
              (std::vector{head + Text("ab"), head + Text("de"), head + Text("end")}));
    EXPECT_EQ(StatusOf(ZAFO_DVR_GetT1TestStatus, handle), 1);
    EXPECT_OK(ZAFO_DVR_StopTT1Test(handle));

    lost.HangUp();
    EXPECT_BECOMES(StatusOf(ZAFO_DVR_GetT1TestStatus, silent), 3);

    // Delivery stops at a block of unknown kind: the test has failed, rather than running on forever.
    const int32_t unknown = Valid(ZAFO_DVR_StartT1Test(user, &param));
    device.WaitForLink(kT1Test).Send(block(1, 7, "x"));
    EXPECT_BECOMES(StatusOf(ZAFO_DVR_GetT1TestStatus, unknown), 3);
    EXPECT_OK(ZAFO_DVR_StopTT1Test(unknown));
    EXPECT_EQ(received.Count(), 3u);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartT1Test(user, nullptr), 17);
}

}  // namespace
}  // namespace quorvex::test
