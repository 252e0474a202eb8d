#include <quorvex/upgrade.h>

#include "jorm/crypto/ProtocolConstants.h"
#include "service/ServiceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kAlarmHostProbe = 0x11124c;
constexpr uint32_t kAlarmHostUpgrade = 0x11124d;

class UpgradeTest : public ServiceTest {
protected:
    UpgradeTest() {
        device.Hold(kUpgrade);
        device.Hold(kAlarmHostUpgrade);
    }

    sim::Connection& Start(const Wire& firmware) {
        handle = Valid(ZAFO_DVR_Upgrade(user, FileOf(firmware).c_str()));
        return device.WaitForLink(kUpgrade);
    }

    int32_t StartOnAlarmHost(const std::string& path) {
        const FastPeriods noPause(1000);
        TolerateSilence(1000);
        device.Once(kAlarmHostProbe, sim::Answer());
        return ZAFO_DVR_Upgrade(user, path.c_str());
    }

    int32_t handle = -1;
};

TEST_F(UpgradeTest, SendsTheFileAndFollowsTheReports) {
    const Wire firmware = Pattern(80000);
    sim::Connection& link = Start(firmware);
    EXPECT_EQ(device.Commands(), (std::vector{kAlarmHostProbe, kIdentify, kUpgrade}));
    EXPECT_TRUE(link.FirstRequest().body.empty());
    EXPECT_EQ(ZAFO_DVR_GetUpgradeState(handle), 2);
    EXPECT_TRUE(link.Read(80004) == Words({80004}) + firmware);

    link.Send(Packet(Wire(1)) + Report({66}) + Report({24, 0x02050000, 40}));
    EXPECT_BECOMES(ZAFO_DVR_GetUpgradeProgress(handle), 40);
    int32_t subStep = -1;
    EXPECT_EQ(ZAFO_DVR_GetUpgradeStep(handle, &subStep), 2);
    EXPECT_EQ(subStep, 5);
    EXPECT_NO_HANDLE(ZAFO_DVR_GetUpgradeStep(handle, nullptr), 17);

    // A report that ends before its percentage leaves the last one.
    link.Send(Report({24, 0x03000000}));
    EXPECT_BECOMES(ZAFO_DVR_GetUpgradeStep(handle, &subStep), 3);
    EXPECT_EQ(ZAFO_DVR_GetUpgradeProgress(handle), 40);

    link.Send(Report({1}));
    EXPECT_TRUE(link.ReadToEnd().empty());
    EXPECT_EQ(ZAFO_DVR_GetUpgradeState(handle), 1);
    EXPECT_EQ(ZAFO_DVR_GetUpgradeProgress(handle), 100);
    EXPECT_OK(ZAFO_DVR_CloseUpgradeHandle(handle));
    EXPECT_FAILS(ZAFO_DVR_CloseUpgradeHandle(handle), 12);
}

TEST_F(UpgradeTest, AVerdictThatComesAtOnceStaysAfterTheDeviceHangsUp) {
    const std::string path = FileOf(Pattern(200000));
    for (const auto& [status, state] : {std::pair(1, 1), {22, 6}, {23, 3}, {38, 5}, {77, 2}}) {
        device.Once(kUpgrade, [status = status](const sim::Request&, sim::Connection& link) {
            link.Send(sim::ReplyFrame(1) + Report({status}));
            link.FinishSending();
            link.HandOver();
        });
        handle = Valid(ZAFO_DVR_Upgrade(user, path.c_str()));
        EXPECT_TRUE(device.WaitForLink(kUpgrade).WaitForClose());
        EXPECT_EQ(ZAFO_DVR_GetUpgradeState(handle), state);
    }
}

TEST_F(UpgradeTest, ALostOrSilentLinkIsAFailure) {
    Start(Pattern(200000)).Reset();
    EXPECT_BECOMES(ZAFO_DVR_GetUpgradeState(handle), 4);
    SpeedUp(500);
    EXPECT_TRUE(Start(Pattern(10)).WaitForClose());
    EXPECT_EQ(ZAFO_DVR_GetUpgradeState(handle), 4);
}

TEST_F(UpgradeTest, EveryByteArrivesOnceAfterAStallAndACloseEndsAStalledSend) {
    // More than the sockets hold, with enough reports to lift the pacing.
    const Wire firmware = Pattern(24 << 20);
    Wire reports;
    for (int i = 0; i < 700; ++i) {
        reports += Report({66});
    }
    sim::Connection& link = Start(firmware);
    link.Send(reports);
    link.Stall(700ms);
    EXPECT_TRUE(link.Read(firmware.size() + 4).Slice(4) == firmware);

    sim::Connection& stalled = Start(firmware);
    stalled.Send(reports);
    stalled.Stall(200ms);
    EXPECT_OK(ZAFO_DVR_CloseUpgradeHandle(handle));
    EXPECT_TRUE(stalled.WaitForClose());
}

TEST_F(UpgradeTest, SendsOnlyTheDevicesPartOfAPackAndNothingOfABrokenOne) {
    const auto part = [](uint32_t family) {
        Wire header = Wire(64).Text(0, "QOTR").LittleU32(8, 64).LittleU32(16, family).LittleU32(20, 8);
        header.LittleU32(24, 9).LittleU32(52, 64).LittleU32(56, 36);
        for (size_t i = 0; i < header.size(); ++i) {
            header[i] ^= kProtocolConstants.firmwareKey[(i % 16 + i / 16) % 16];
        }
        return header + Pattern(36, family);
    };
    device.Reply(kIdentify, Wire(64).Words(16, {7, 8, 9}));
    sim::Connection& link = Start(part(6) + part(7) + part(5));
    EXPECT_EQ(link.Read(104), Words({104}) + part(7));
    link.Send(Report({1}));
    EXPECT_TRUE(link.ReadToEnd().empty());

    EXPECT_NO_HANDLE(ZAFO_DVR_Upgrade(user, FileOf(part(7).Slice(0, 99)).c_str()), ZAFO_ERR_FILE_FORMAT);
    EXPECT_NO_HANDLE(ZAFO_DVR_AdapterUpgrade(user, FileOf(part(7).Slice(0, 99)).c_str()),
                     ZAFO_ERR_FILE_FORMAT);
    EXPECT_EQ(device.Count(kUpgrade), 1u);
    EXPECT_EQ(device.Count(0x30b01), 0u);
}

TEST_F(UpgradeTest, EachKindHasItsCommandAndBody) {
    const std::string path = FileOf(Pattern(10));
    device.OnUnknown(sim::Answer());
    Valid(ZAFO_DVR_AdapterUpgrade(user, path.c_str()));
    EXPECT_TRUE(device.LastRequest(0x30b01).body.empty());
    Valid(ZAFO_DVR_VcalibUpgrade(user, 0x01020304, path.c_str()));
    EXPECT_EQ(device.LastRequest(0x30b02).body, Hex("01020304"));
    ZAFO_DVR_OPTICAL_UPGRADE_PARAM optical{24, 1, 2, {3, 4}, 0x0506};
    Valid(ZAFO_DVR_OpticalUpgrade(user, path.c_str(), &optical));
    EXPECT_EQ(device.LastRequest(0x210022).body, Wire(Hex("00000018 01020304")).U16(22, 0x0605));

    optical.dwSize = 23;
    EXPECT_NO_HANDLE(ZAFO_DVR_OpticalUpgrade(user, path.c_str(), &optical), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_Upgrade(user, nullptr), 17);
    EXPECT_NO_HANDLE(ZAFO_DVR_AdapterUpgrade(user, folder.Path("missing").c_str()), 35);
    std::string longPath = folder.Path();
    while (longPath.size() < 260) {
        longPath += "/.";
    }
    EXPECT_NO_HANDLE(ZAFO_DVR_AdapterUpgrade(user, (longPath + "/file0").c_str()), 35);
}

TEST_F(UpgradeTest, ASlowNetworkGetsTheSameBytes) {
    EXPECT_FAILS(ZAFO_DVR_SetNetworkEnvironment(2), 17);
    ASSERT_OK(ZAFO_DVR_SetNetworkEnvironment(1));
    EXPECT_EQ(Start(Pattern(3000)).Read(3004), Words({3004}) + Pattern(3000));
    EXPECT_OK(ZAFO_DVR_SetNetworkEnvironment(0));
}

TEST_F(UpgradeTest, AnAlarmHostAsksForEachPacketBesideAnotherUpgrade) {
    sim::Connection& other = Start(Pattern(10));
    const Wire firmware = Pattern(2100);
    device.Once(kAlarmHostUpgrade, sim::Answer(30));
    const int32_t host = Valid(StartOnAlarmHost(FileOf(firmware)));
    sim::Connection& link = device.WaitForLink(kAlarmHostUpgrade);
    EXPECT_EQ(link.FirstRequest().body, Words({2100}) + firmware.Slice(0, 40));
    for (const size_t offset : {40, 1064, 2088}) {
        EXPECT_TRUE(link.ReadSome(20ms).empty());
        link.Send(Report({24, 0, 33}));
        EXPECT_EQ(link.ReadPacket(), firmware.Slice(offset, 1024));
    }
    EXPECT_EQ(ZAFO_DVR_GetUpgradeProgress(host), 33);
    int32_t subStep = 0;
    EXPECT_NO_HANDLE(ZAFO_DVR_GetUpgradeStep(host, &subStep), 12);

    link.Send(Report({66}) + Report({1}));
    other.Send(Report({38}));
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_BECOMES(ZAFO_DVR_GetUpgradeState(handle), 5);
    EXPECT_EQ(ZAFO_DVR_GetUpgradeState(host), 2);

    EXPECT_NO_HANDLE(StartOnAlarmHost(FileOf(Pattern(39))), 39);
    EXPECT_EQ(device.Count(kAlarmHostUpgrade), 2u);
}

TEST_F(UpgradeTest, AnAlarmHostGetsAFirmwareOfFortyBytesWithTheRequest) {
    const Wire firmware = Pattern(40);
    handle = Valid(StartOnAlarmHost(FileOf(firmware)));
    sim::Connection& link = device.WaitForLink(kAlarmHostUpgrade);
    EXPECT_EQ(link.FirstRequest().body, Words({40}) + firmware);
    link.Send(Report({24, 0, 50}));
    EXPECT_BECOMES(ZAFO_DVR_GetUpgradeProgress(handle), 50);
    link.Send(Report({1}));
    EXPECT_TRUE(link.ReadToEnd().empty());
    EXPECT_EQ(ZAFO_DVR_GetUpgradeState(handle), 1);
    EXPECT_EQ(ZAFO_DVR_GetUpgradeProgress(handle), 100);
}

TEST_F(UpgradeTest, AFileThatShrinksFailsAndSendsNoStaleBytes) {
    const std::string path = FileOf(Pattern(2100));
    handle = Valid(StartOnAlarmHost(path));
    std::error_code inUse;
    std::filesystem::resize_file(path, 100, inUse);
    if (inUse) GTEST_SKIP() << "this system keeps others from changing an open file";
    sim::Connection& link = device.WaitForLink(kAlarmHostUpgrade);
    link.Send(Report({24, 0, 0}));
    EXPECT_TRUE(link.ReadToEnd().empty());
    EXPECT_BECOMES(ZAFO_DVR_GetUpgradeState(handle), 3);
}

class DvcsUpgradeTest : public ServiceTest {
protected:
    using Progress = std::pair<uint32_t, uint32_t>;

    static void ZAFO_CALL OnProgress(int32_t, const ZAFO_DVR_DVCS_UPGRADE_PROGRESS* progress, uint32_t size,
                                     void* recorder) {
        EXPECT_EQ(size, 36u);
        Recorder<Progress>::From(recorder).Add({progress->dwPercent, progress->dwState});
    }

    ZAFO_DVR_DVCS_UPGRADE_PARAM param{56, 7, 8, {0xAB}};
    Recorder<Progress> progress;
};

TEST_F(DvcsUpgradeTest, ReportsProgressAcrossALostLinkAndTellsTheDeviceToStop) {
    device.Hold(kDvcsUpgrade);
    const int32_t handle = Valid(ZAFO_DVR_StartUpgrade(user, &param, OnProgress, &progress));
    sim::Connection& first = device.WaitForLink(kDvcsUpgrade);
    first.Send(Report({24, 30}));
    EXPECT_EQ(progress.Next(), Progress(30, 2));
    first.Reset();

    sim::Connection& second = device.WaitForLink(kDvcsUpgrade);
    EXPECT_EQ(second.FirstRequest().body, Wire(56).Words(0, {56, 7, 8}));
    second.Send(Report({1}));
    EXPECT_EQ(progress.Next(), Progress(100, 1));

    device.Once(kDvcsUpgrade, sim::Answer(13));
    EXPECT_FAILS(ZAFO_DVR_StopUpgrade(user, &param, handle), 23);
    EXPECT_OK(ZAFO_DVR_StopUpgrade(user, &param, handle));
    EXPECT_EQ(device.LastRequest().body, Wire(56).Words(0, {56, 7, 8}).U8(12, 0xAB));
    EXPECT_TRUE(second.WaitForClose());
}

TEST_F(DvcsUpgradeTest, ReportsAFailureAndRefusesAWrongSize) {
    // Nothing is read after a report of unknown status, so it must end the job as a failure too.
    int32_t handle = -1;
    for (const uint32_t status : {23u, 99u}) {
        SCOPED_TRACE(status);
        device.Once(kDvcsUpgrade, sim::AnswerThen({}, Report({status, 50})));
        handle = Valid(ZAFO_DVR_StartUpgrade(user, &param, OnProgress, &progress));
        EXPECT_EQ(progress.Next(), Progress(0, 3));
    }
    param.dwSize = 52;
    EXPECT_NO_HANDLE(ZAFO_DVR_StartUpgrade(user, &param, OnProgress, &progress), 6);
    EXPECT_FAILS(ZAFO_DVR_StopUpgrade(user, &param, handle), 17);
}

}  // namespace
}  // namespace quorvex::test
