#include <quorvex/quorvex.h>

#include "longcfg/LongJobTest.h"
#include "module/longcfg/RemoteCommands.h"

namespace quorvex::test {
namespace {

// The handle and what came: a state, or a GPS event with its record.
struct JobReport {
    int32_t handle;
    uint32_t value;
    Wire data;

    bool operator==(const JobReport&) const = default;
};

void PrintTo(const JobReport& report, std::ostream* out) {
    *out << "{" << report.handle << ", " << report.value << ", " << report.data.size() << " bytes}";
}

void ZAFO_CALL OnState(int32_t handle, uint32_t state, void* user) {
    Recorder<JobReport>::From(user).Add({handle, state, {}});
}

void ZAFO_CALL OnGps(int32_t handle, uint32_t type, const void* data, uint32_t length, void* user) {
    Recorder<JobReport>::From(user).Add({handle, type, data ? Wire(data, length) : Wire()});
}

class RemoteJobsTest : public ServiceTest {
protected:
    // Sends the reports in one piece, and returns the states that their job went through.
    std::vector<uint32_t> Run(uint32_t deviceCommand, const std::function<int32_t()>& start,
                              const Wire& reports, size_t expected) {
        device.Hold(deviceCommand);
        const int32_t handle = Valid(start());
        device.WaitForLink(deviceCommand).Send(reports);
        std::vector<uint32_t> states;
        for (const JobReport& report : reports_.WaitForCount(expected)) {
            EXPECT_EQ(report.handle, handle);
            states.push_back(report.value);
        }
        EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));
        states.resize(reports_.Count());
        reports_.Clear();
        return states;
    }

    Recorder<JobReport> reports_;
};

TEST_F(RemoteJobsTest, FixedStartsSendTheirBody) {
    device.Hold(0x116015);
    device.Hold(0x116016);
    const int32_t pull = Valid(ZAFO_DVR_RaidPullDiskStart(user, 0x01020304, OnState, &reports_));
    EXPECT_EQ(device.WaitForLink(0x116015).FirstRequest().body, Hex("01020304"));
    const int32_t scan = Valid(ZAFO_DVR_ScanRaidStart(user, OnState, &reports_));
    EXPECT_EQ(device.WaitForLink(0x116016).FirstRequest().body, Wire());
    EXPECT_OK(ZAFO_DVR_CloseLongCfgHandle(pull));
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(scan));

    device.Hold(0x116015);
    const uint32_t number = 0x01020304;
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(Valid(ZAFO_DVR_StartRemoteConfig(
        user, ZAFO_REMOTE_RAID_PULL_DISK, &number, sizeof number, nullptr, nullptr))));
    EXPECT_EQ(device.LastRequest(0x116015).body, Hex("01020304"));
    EXPECT_EQ(reports_.Count(), 0u);
}

TEST_F(RemoteJobsTest, TheDevicesStatusBecomesTheJobsState) {
    const auto pull = [&] { return ZAFO_DVR_RaidPullDiskStart(user, 1, OnState, &reports_); };
    const auto scan = [&] { return ZAFO_DVR_ScanRaidStart(user, OnState, &reports_); };
    auto camera = WithSize<ZAFO_DVR_ACCESS_CAMERA_INFO>();
    const auto access = [&] { return ZAFO_DVR_SetAccessCameraInfo(user, 1, &camera, OnState, &reports_); };
    const struct {
        uint32_t deviceCommand;
        std::function<int32_t()> start;
        uint32_t status;
        std::vector<uint32_t> states;  // a running job goes on to the next report, 2 here
    } cases[] = {
        {0x116015, pull, 600, {1}},      {0x116015, pull, 601, {2}},    {0x116015, pull, 602, {3, 2}},
        {0x116015, pull, 603, {4}},      {0x116015, pull, 604, {5}},    {0x116015, pull, 605, {2}},
        {0x116016, scan, 700, {1}},      {0x116016, scan, 702, {3, 2}}, {0x116016, scan, 703, {4}},
        {0x116016, scan, 704, {2}},      {0x116202, access, 500, {1}},  {0x116202, access, 501, {2}},
        {0x116202, access, 502, {3, 2}}, {0x116202, access, 503, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const uint32_t failed = c.deviceCommand == 0x116016 ? 701 : c.deviceCommand == 0x116015 ? 601 : 501;
        EXPECT_EQ(Run(c.deviceCommand, c.start, Words({8, c.status}) + Words({8, failed}), c.states.size()),
                  c.states);
    }
}

TEST_F(RemoteJobsTest, ALostLinkFailsAJob) {
    device.Hold(0x116016);
    const int32_t handle = Valid(ZAFO_DVR_ScanRaidStart(user, OnState, &reports_));
    auto& link = device.WaitForLink(0x116016);
    link.Send(Words({8, 702}));
    link.HangUp();
    EXPECT_EQ(reports_.Next(), (JobReport{handle, 3, {}}));
    EXPECT_EQ(reports_.Next(), (JobReport{handle, 2, {}}));
    uint32_t state = 0;
    EXPECT_OK(ZAFO_DVR_GetRemoteConfigState(handle, &state));
    EXPECT_EQ(state, 2u);
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));
}

TEST_F(RemoteJobsTest, AGpsSearchReportsUntilItsLinkIsLost) {
    ZAFO_DVR_VEHICLE_GPS_COND cond{.dwMode = ZAFO_GPS_BY_RANGE};
    cond.uWhen.struRange.struStartTime = {2020, 2, 3, 4, 5, 6};
    cond.uWhen.struRange.struStopTime = {2020, 2, 3, 4, 5, 7};
    device.Hold(0x1118a5);
    const int32_t handle = Valid(ZAFO_DVR_GetVehicleGpsInfo(user, &cond, OnGps, &reports_));
    auto& link = device.WaitForLink(0x1118a5);
    EXPECT_EQ(link.FirstRequest().body, Wire(132).Words(0, {0, 2020, 2, 3, 4, 5, 6, 2020, 2, 3, 4, 5, 7}));
    link.Send(Report({25}) + Packet(Words({20, 1}) + Wire(68).U32(8, 1)));
    link.HangUp();
    EXPECT_EQ(reports_.Next(), (JobReport{handle, ZAFO_GPS_SEARCHING, {}}));
    EXPECT_EQ(reports_.Next(), (JobReport{handle, ZAFO_GPS_RECORD, Wire(68).LittleU32(8, 1)}));
    EXPECT_EQ(reports_.Next(), (JobReport{handle, ZAFO_GPS_FAILED, {}}));
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));

    // A frame that holds fewer positions than it announces gives none of them.
    device.Hold(0x1118a5);
    const int32_t second = Valid(ZAFO_DVR_GetVehicleGpsInfo(user, &cond, OnGps, &reports_));
    device.WaitForLink(0x1118a5).Send(Packet(Words({20, 2}) + Wire(68)) + Report({70}));
    EXPECT_EQ(reports_.Next(), (JobReport{second, ZAFO_GPS_FAILED, {}}));
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(second));
    EXPECT_EQ(reports_.Count(), 4u);

    auto odd = cond;
    odd.dwMode = 2;
    auto backwards = cond;
    backwards.uWhen.struRange.struStopTime.dwSecond = 5;
    auto moment = cond;
    moment.dwMode = ZAFO_GPS_AT_TIME;
    moment.uWhen.struMoment.struTime.dwMonth = 13;
    for (const auto* bad : {&odd, &backwards, &moment})
        EXPECT_NO_HANDLE(ZAFO_DVR_GetVehicleGpsInfo(user, bad, OnGps, &reports_), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_GetVehicleGpsInfo(user, &cond, nullptr, &reports_), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_GetVehicleGpsInfo(user, nullptr, OnGps, &reports_), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_SetAccessCameraInfo(user, 1, nullptr, OnState, &reports_), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(device.Count(0x1118a5), 2u);
    EXPECT_EQ(device.Count(0x116202), 0u);
}

// The device and caller sizes of each command's condition and result.
TEST(RemoteCommandRows, RecordsHaveTheSizesOfTheirCommands) {
    const struct {
        uint32_t command, deviceCommand;
        size_t conditionClient, conditionWire, resultWire, resultClient;
    } rows[] = {
        {1717, 0x11152d, 0, 0, 212, 212},
        {2034, 0x11127d, 68, 68, 280, 728},
        {2035, 0x11127e, 68, 68, 164, 612},
        {2041, 0x111256, 0, 0, 0, 0},
        {2042, 0x111257, 0, 0, 0, 0},
        {2057, 0x11128d, 80, 80, 72, 72},
        {2060, 0x111290, 108, 108, 84, 84},
        {3236, 0x113025, 76, 76, 136, 136},
        {3370, 0x113408, 68, 68, 0, 0},
        {5080, 0x115075, 0, 0, 0, 0},
        {5082, 0x115077, 0, 0, 308, 1028},
        {5100, 0x115109, 0, 0, 292, 292},
        {5101, 0x115114, 292, 292, 72, 72},
        {6023, 0x11601e, 0, 0, 72, 72},
        {6161, 0x116281, 156, 36, 148, 148},
        {6172, 0x11628a, 292, 260, 2304, 2304},
        {6174, 0x11628c, 4868, 4868, 6656, 6656},
        {6202, 0x116202, 68, 72, 0, 0},
        {6203, 0x116015, 4, 4, 0, 0},
        {6204, 0x116016, 0, 0, 0, 0},
        {6212, 0x116212, 0, 0, 0, 0},
        {6222, 0x116226, 0, 0, 644, 644},
        {6229, 0x116223, 0, 0, 84, 84},
        {6350, 0x30d2f, 24, 24, 124, 124},
        {6408, 0x116232, 0, 0, 64, 64},
        {8016, 0x1118a5, 132, 132, 68, 68},
    };
    ASSERT_EQ(AllRemoteCommands().size(), std::size(rows));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        const RemoteCommand* command = FindRemoteCommand(row.command);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->deviceCommand, row.deviceCommand);
        EXPECT_EQ(command->condition.ClientSize(), row.conditionClient);
        EXPECT_EQ(command->condition.WireSize(), row.conditionWire);
        EXPECT_EQ(command->result.WireSize(), row.resultWire);
        EXPECT_EQ(command->result.ClientSize(), row.resultClient);
    }
}

TEST_F(RemoteJobsTest, AStatusJobTakesItsStateFromTheDevice) {
    const std::pair<Wire, uint32_t> cases[] = {
        {Report({1000}), 1000},
        {Report({1001}), 1002},
        {Report({1002}), 1002},
        {Report({1030}), 1002},
        {Report({1003}) + Report({1029}), 1029},
        {Report({1008}), 1008},
    };
    for (const auto& [reports, state] : cases) {
        device.Hold(0x116212);
        const int32_t handle = Valid(ZAFO_DVR_StartRemoteConfig(user, 6212, nullptr, 0, nullptr, nullptr));
        device.WaitForLink(0x116212).Send(reports);
        uint32_t current = 0;
        EXPECT_BECOMES((ZAFO_DVR_GetRemoteConfigState(handle, &current), current), state);
        EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));
    }
}

// Before any session, so that the engine is not in use.
TEST_F(RemoteJobsTest, DataNeedsASessionAndABuffer) {
    EXPECT_FAILS(ZAFO_DVR_SendRemoteConfig(-1, 0, "x", 1), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_SendRemoteConfig(0, 0, "x", 1), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_SendRemoteConfig(0, 0, nullptr, 1), ZAFO_ERR_PARAMETER);
}

}  // namespace
}  // namespace quorvex::test
