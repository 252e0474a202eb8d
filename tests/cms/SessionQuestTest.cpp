#include <quorvex/quorvex.h>

#include "cms/PushSessionTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

class SessionQuestTest : public PushSessionTest {
protected:
    Wire Preview() const {
        return Wire(28).U32(4, user).U16(8, 3).U8(10, 1).U8(17, 6).U32(20, 77).U16(24, 40) + Pattern(40);
    }
};

TEST_F(SessionQuestTest, EveryRouteRefusesWhatItCannotServe) {
    verdict = 1;
    const struct {
        std::vector<uint32_t> commands;
        Wire shortest;
        size_t userAt;
        int status;
    } routes[] = {
        {{0x30100, 0x90413, 0x111040, 0x30600, 0x30b00, 0x30c00, 0x30e00, 0x111000, 0x111003},
         Name(0),
         0,
         33},
        {{0x30000}, Preview(), 4, 4},
        {{0x30101}, Wire(160).U16(116, 40), 0, 4},
        {{0x30102}, Wire(68).U32(64, 5000), 0, 4},
        {{0x30400, 0x111020}, Wire(4), 0, 4},
        {{0x30500, 0x111030}, Wire(9), 0, 4},
        {{0x1118a5, 0x11601e}, Name(0), 0, 33},
        {{0x1119d0}, Wire(50).U32(44, 2), 4, 4},
    };
    for (const auto& route : routes) {
        for (const uint32_t command : route.commands) {
            SCOPED_TRACE(sim::CommandName(command));
            const Wire good = Wire(route.shortest).U32(route.userAt, user);
            const std::pair<Wire, int> cases[] = {
                {good.Slice(0, std::max<size_t>(good.size() - 1, 4)), good.size() > 4 ? 14 : 4},
                {Wire(good).U32(route.userAt, user + 1), 30},
                {good, route.status}};
            for (const auto& [body, status] : cases) {
                offers.Clear();
                const Call call = Dial(command, body);
                EXPECT_EQ(call.Status(), status);
                EXPECT_EQ(call.link.ReadToEnd(), Wire());
                EXPECT_EQ(offers.Count(), status == 4 ? 1u : 0u);
            }
        }
    }
    EXPECT_EQ(Dial(0x30000, Preview().U16(24, 0)).Status(), 14);
    EXPECT_EQ(Dial(0x30000, Preview().U16(24, 101) + Wire(100)).Status(), 14);
    EXPECT_EQ(Dial(0x30101, Wire(300).U32(0, user).U16(116, 101)).Status(), 14);
}

TEST_F(SessionQuestTest, ALiveViewStreamsAndMovesToANewLink) {
    const Call call = Dial(0x30000, Preview());
    const Offer offer = offers.Next();
    EXPECT_EQ(call.header + call.body, Words({0xD7C9CEC4, 0x01140180, 0x30000, 0, 4, offer.handle << 16}));
    EXPECT_EQ(offer.record, Wire(16).U8(0, 3).U8(5, 1).U8(6, 6).U8(12, 77));
    ASSERT_OK(ZAFO_DVR_SetRealDataCallBack(offer.handle, OnData, &stream));
    call.link.Send(Text("one"));
    EXPECT_EQ(stream.WaitForSize(43), Pattern(40) + Text("one"));

    const Wire again = Preview().U8(11, 1).U16(12, offer.handle);
    EXPECT_EQ(Dial(0x30000, Wire(again).U16(12, offer.handle + 1)).Status(), 33);
    EXPECT_EQ(Dial(0x30000, again).Status(), 1);
    EXPECT_TRUE(call.link.WaitForClose());
    EXPECT_EQ(offers.Count(), 1u);
    ZAFO_DVR_SetReconnect(5000, ZAFO_FALSE);
    EXPECT_EQ(Dial(0x30000, again).Status(), 13);
}

TEST_F(SessionQuestTest, APlaybackIsOfferedAndPlays) {
    const Wire byName =
        Wire(120).U32(0, user).Text(4, "f").U32(104, 1000).U16(116, 40) + Pattern(40) + Words({77});
    const Call call = Dial({.command = 0x30101, .version = 2}, byName);
    const Offer offer = offers.Next();
    EXPECT_EQ(offer.record, Wire(152).U8(0, 1).Text(4, "f").U8(104, 77));
    call.link.Send(Packet(Words({20}) + Pattern(250)));
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetPlayBackPos(offer.handle) == 25; }));

    const Wire byTime = Wire(84).U32(0, user).U16(4, 3).U32(8, 20).U32(52, 59).U32(80, 78);
    for (const uint8_t version : {uint8_t{1}, uint8_t{2}}) {
        EXPECT_EQ(Dial({.command = 0x30102, .version = version}, byTime).Status(), 1);
        EXPECT_EQ(offers.Next().record,
                  Wire(152).U8(0, 2).U8(4, 3).U8(8, 20).U8(52, 59).U8(104, version == 2 ? 78 : 0));
    }
}

TEST_F(SessionQuestTest, AnAlarmLinkDeliversUntilTheLogout) {
    ZAFO_DVR_SetDVRMessageCallBack_V30(OnAlarm, &alarms);
    const Call call = Dial({.command = 0x111020, .flags = 2}, Words({user}));
    EXPECT_EQ(call.header.U16At(6), 0x0180);
    call.link.SendPacket(Words({0x14}) + Wire(24));
    EXPECT_EQ(alarms.Next(), 0x1100);
    EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    EXPECT_TRUE(call.link.WaitForClose());
}

TEST_F(SessionQuestTest, APictureViewOffersNoMoreDataThanItsRecordHolds) {
    const Call call =
        Dial(0x1119d0, Wire(48).U32(4, user).U16(8, 5).Put(12, Pattern(16)).U32(44, 300) + Pattern(300));
    const Offer offer = offers.Next();
    EXPECT_EQ(
        offer.record,
        Wire(28).LittleU32(0, user).Put(4, Pattern(16)).LittleU32(20, offer.handle).U8(24, 5).U8(26, 132) +
            Pattern(300).Slice(0, 132));
    ASSERT_OK(ZAFO_DVR_SetPicViewDataCallBack(offer.handle, OnData, &stream));
    call.link.SendPacket(Words({1, 42}));
    EXPECT_EQ(stream.WaitForSize(4), Words({42}));
}

TEST_F(SessionQuestTest, ASerialLinkIsTakenOnce) {
    device.Reply(0x30600, Wire());
    const int32_t handle = Valid(ZAFO_DVR_SerialStart(user, 2, nullptr, nullptr));
    const Call call = Dial(0x30600, Name(handle));
    EXPECT_EQ(call.Status(), 1);
    EXPECT_EQ(Dial(0x30600, Name(handle)).Status(), 33);
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_SerialSend(handle, 7, "x", 1) != ZAFO_FALSE; }));
    EXPECT_EQ(call.link.ReadPacket(), Words({7}) + Text("x"));
}

TEST_F(SessionQuestTest, AFormatReportsOverItsLink) {
    device.Reply(0x30c00, Wire());
    const int32_t handle = Valid(ZAFO_DVR_FormatDisk(user, 0));
    Dial(0x30c00, Name(handle)).link.SendPacket(Words({29}));
    int32_t unused = 0, state = 0;
    EXPECT_TRUE(Eventually(
        [&] { return ZAFO_DVR_GetFormatProgress(handle, &unused, &unused, &state) && state == 1; }));
}

TEST_F(SessionQuestTest, AnUpgradeSendsAfterTheAnswer) {
    const TempFolder folder;
    const std::string path = folder.Write("firmware", Wire(100));
    device.Reply(0x30b00, Words({0}));
    const Call call = Dial(0x30b00, Name(Valid(ZAFO_DVR_AdapterUpgrade(user, path.c_str()))));
    EXPECT_EQ(call.body, Wire(4).U8(0, 2));
    EXPECT_EQ(call.link.Read(104), Words({104}) + Wire(100));
}

TEST_F(SessionQuestTest, FileAndLogSearchesGetTheirLinks) {
    const ZAFO_DVR_TIME_WORDS start{2020, 1, 1, 0, 0, 0}, stop{2020, 1, 2, 0, 0, 0};
    for (const uint32_t command : {0x30100, 0x111040, 0x30e00, 0x111000})
        device.Reply(command, Wire());
    const int32_t files = Valid(ZAFO_DVR_FindFile(user, 1, 0, &start, &stop));
    EXPECT_EQ(Dial(device.Requests().back().command, Name(files)).Status(), 1);
    const int32_t log = Valid(ZAFO_DVR_FindDVRLog_V30(user, 0, 0, 0, &start, &stop, ZAFO_FALSE));
    EXPECT_EQ(Dial(0x111000, Name(log)).Status(), 1);
}

TEST_F(SessionQuestTest, ARemoteConfigurationReportsOverItsLink) {
    device.Reply(0x1118a5, Wire());
    ZAFO_DVR_VEHICLE_GPS_COND cond{.dwMode = 1};
    cond.uWhen.struMoment.struTime = {2020, 2, 3, 4, 5, 6};
    const Call call = Dial(0x1118a5, Name(Valid(ZAFO_DVR_GetVehicleGpsInfo(user, &cond, OnReport, &alarms))));
    call.link.SendPacket(Words({70}));
    EXPECT_EQ(alarms.Next(), 2);
}

// Once the application has taken the talk, a device that is gone before it reads the answer is the talk's
// lost link, and the handle stays the application's.
TEST_F(SessionQuestTest, ATalkWhoseDeviceResetsAtOnceIsLostAndStaysTheApplications) {
    holdOffers = true;
    sim::Connection& link = device.Dial(port);
    link.Send(sim::PushFrame({.command = 0x111030}, Wire(9).U32(0, user).U8(4, 3)));
    const int32_t talk = offers.Next().handle;
    link.Reset();
    release.Add(true);
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_VOICE).handle, talk);
    EXPECT_OK(ZAFO_DVR_StopVoiceCom(talk));
}

TEST_F(SessionQuestTest, ATalkCarriesTheApplicationsAudio) {
    const Call call = Dial(0x111030, Wire(9).U32(0, user).U8(4, 3));
    const Offer offer = offers.Next();
    EXPECT_EQ(offer.record, Words({3, 0}));
    ExpectAudioReaches(offer.handle, call.link);
}

}  // namespace
}  // namespace quorvex::test
