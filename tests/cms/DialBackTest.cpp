// Each kind of session on a registered device, from the application's call to the data: the request travels
// over the registration, and the device answers it and opens the session's link itself.
#include <quorvex/quorvex.h>

#include "base/globalcontrol/LocalAddresses.h"
#include "cms/PushSessionTest.h"
#include "search/SearchTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

using Quest = std::function<Wire(const Wire& command)>;

class DialBackTest : public PushSessionTest {
protected:
    // The device answers the command over its registration with `reply`, then opens a link to the listening
    // server with the request that `quest` builds from the command's body.
    void DialBack(uint32_t command, Quest quest, Wire reply = {}, sim::PushHeader header = {}) {
        if (header.command == 0) header.command = command;
        device.On(command, [this, quest, reply, header](const sim::Request& request, sim::Connection& link) {
            link.Reply(reply);
            sim::Connection& dialled = device.Dial(port);
            dialled.Send(sim::PushFrame(header, quest(request.body)));
            links.Add(&dialled);
        });
    }

    // The answer to the next link's request.
    Call Answered() {
        sim::Connection& link = *links.Next();
        const Wire header = link.Read(20);
        return {link, header, link.Read(header.U32At(16))};
    }

    // Most requests end with the handle of the session in 16 bits.
    Quest NameAtEnd() const {
        return [this](const Wire& command) { return Name(command.U16At(command.size() - 4)); };
    }

    // The address that the library chooses for itself is one of this machine's.
    static void SendDatagram(uint16_t port, const Wire& bytes) {
        const std::string local = GetLocalAddresses().GetLocalIPv4Text();
        sim::Socket::Udp().SendTo({local.empty() ? sim::kLoopback : local, port}, bytes);
    }

    Recorder<sim::Connection*> links;
};

// What the device does with a live-view request: it names the channel, the stream, the port of the
// request and its identifier back.
Wire LiveViewQuest(int32_t user, const Wire& request) {
    return Wire(28)
               .U32(4, user)
               .U16(8, request.U16At(4))
               .U8(10, request.U8At(6))
               .U16(14, request.U16At(36))
               .U32(20, request.U32At(44))
               .U16(24, 40) +
           Pattern(40);
}

TEST_F(DialBackTest, ALiveViewStreamsOverTheLinkAndIsClosedByItsIdentifier) {
    DialBack(0x30000, [this](const Wire& request) { return LiveViewQuest(user, request); });
    device.Reply(0x111424);
    const ZAFO_DVR_PUSH_PREVIEW_REQUEST request{
        .byStreamType = 1, .struAddress = {"127.0.0.1", ""}, .wPort = 7000};
    ZAFO_DVR_PUSH_PREVIEW_RESULT result{};
    ASSERT_OK(ZAFO_DVR_PreviewRequest(user, 3, &request, &result));

    const Call call = Answered();
    EXPECT_EQ(call.Status(), 1);
    const Offer offer = offers.Next();
    EXPECT_EQ(call.body, Wire(4).U16(0, offer.handle));
    EXPECT_EQ(offer.record, Wire(16).U8(0, 3).U8(5, 1).LittleU32(12, result.dwRequestID));
    ASSERT_OK(ZAFO_DVR_SetRealDataCallBack(offer.handle, OnData, &stream));
    call.link.Send(Text("frame"));
    EXPECT_EQ(stream.WaitForSize(45), Pattern(40) + Text("frame"));

    ASSERT_OK(ZAFO_DVR_ClosePreview(user, result.dwRequestID));
    EXPECT_EQ(device.LastRequest(0x111424).body, Words({result.dwRequestID}));
    EXPECT_OK(ZAFO_DVR_StopRealPlay(offer.handle));
    EXPECT_TRUE(call.link.WaitForClose());
}

TEST_F(DialBackTest, AUdpLiveViewTakesTheDatagramsOfItsPort) {
    DialBack(0x30001, [this](const Wire& request) { return LiveViewQuest(user, request); }, {},
             {.command = 0x30001});
    const uint16_t udpPort = sim::FreeUdpPort();
    const ZAFO_DVR_PUSH_PREVIEW_REQUEST request{
        .byLinkMode = 1, .struAddress = {"127.0.0.1", ""}, .wPort = udpPort};
    ZAFO_DVR_PUSH_PREVIEW_RESULT result{};
    ASSERT_OK(ZAFO_DVR_PreviewRequest(user, 3, &request, &result));

    const Call call = Answered();
    EXPECT_EQ(call.Status(), 1);
    const Offer offer = offers.Next();
    EXPECT_EQ(offer.record.U8At(4), 1);
    ASSERT_OK(ZAFO_DVR_SetRealDataCallBack(offer.handle, OnData, &stream));
    // Datagrams may be lost: send until one arrives.
    EXPECT_TRUE(Eventually([&] {
        SendDatagram(udpPort, Words({0, result.dwRequestID}) + Text("dgram"));
        return stream.All().size() >= 45;
    }));
    EXPECT_EQ(stream.WaitForSize(45).Slice(0, 45), Pattern(40) + Text("dgram"));
    EXPECT_OK(ZAFO_DVR_StopRealPlay(offer.handle));
    EXPECT_TRUE(call.link.WaitForClose());
}

TEST_F(DialBackTest, APlaybackPlaysAndIsClosedByItsIdentifier) {
    DialBack(0x30101,
             [this](const Wire& request) {
                 return Wire(120).U32(0, user).Put(4, request.Slice(0, 100)).U32(104, 1000).U16(116, 40) +
                        Pattern(40) + Words({request.U32At(128)});
             },
             {}, {.command = 0x30101, .version = 2});
    device.Reply(0x111430);
    ZAFO_DVR_PUSH_PLAYBACK_REQUEST request{.byKind = 1, .struAddress = {"127.0.0.1", ""}, .wPort = port};
    request.uRecording.sFileName[0] = 'f';
    ASSERT_OK(ZAFO_DVR_PlaybackRequest(user, &request));

    const Call call = Answered();
    EXPECT_EQ(call.Status(), 1);
    const Offer offer = offers.Next();
    EXPECT_EQ(offer.record, Wire(152).U8(0, 1).Text(4, "f").LittleU32(104, request.dwRequestID));
    call.link.Send(Packet(Words({20}) + Pattern(250)));
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetPlayBackPos(offer.handle) == 25; }));

    ASSERT_OK(ZAFO_DVR_ClosePlayBack(user, request.dwRequestID));
    EXPECT_EQ(device.LastRequest(0x111430).body, Words({request.dwRequestID}));
    EXPECT_OK(ZAFO_DVR_StopPlayBack(offer.handle));
    EXPECT_TRUE(call.link.WaitForClose());
}

TEST_F(DialBackTest, ATalkAndAnAlarmLinkAreOfferedAndCarryData) {
    DialBack(0x111030, [this](const Wire& request) { return Wire(9).U32(0, user).U8(4, request.U8At(0)); });
    DialBack(0x111020, [this](const Wire&) { return Words({user}); });
    ZAFO_DVR_SetDVRMessageCallBack_V30(OnAlarm, &alarms);

    const ZAFO_DVR_PUSH_VOICE_REQUEST voice{2, {}, {"127.0.0.1", ""}, port};
    ASSERT_OK(ZAFO_DVR_VoiceRequest(user, &voice));
    const Call talk = Answered();
    EXPECT_EQ(talk.Status(), 1);
    const Offer offer = offers.Next();
    EXPECT_EQ(offer.record, Words({2, 0}));
    ExpectAudioReaches(offer.handle, talk.link);

    const ZAFO_DVR_PUSH_ALARM_REQUEST arming{{"127.0.0.1", ""}, port};
    ASSERT_OK(ZAFO_DVR_AlarmSetupRequest(user, &arming));
    const Call alarm = Answered();
    EXPECT_EQ(alarm.Status(), 1);
    offers.Next();
    alarm.link.SendPacket(Words({0x14}) + Wire(24));
    EXPECT_EQ(alarms.Next(), 0x1100);
    EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    EXPECT_TRUE(alarm.link.WaitForClose());
}

TEST_F(DialBackTest, APictureViewIsAskedForAndShown) {
    DialBack(0x1119d0, [this](const Wire& request) {
        return Wire(48).U32(4, user).U16(8, request.U16At(28)).U32(44, 2) + Text("ok");
    });
    ZAFO_DVR_PIC_VIEW_REQUEST request{
        .dwSize = sizeof request, .struAddress = {"127.0.0.1", ""}, .wPort = port};
    ASSERT_OK(ZAFO_DVR_PicViewRequest(user, &request));
    EXPECT_EQ(device.LastRequest(0x1119d0).body.U16At(28), port);

    const Call call = Answered();
    EXPECT_EQ(call.Status(), 1);
    const Offer offer = offers.Next();
    EXPECT_EQ(offer.record.Slice(24, 6), Wire(6).LittleU16(0, port).LittleU16(2, 2).Text(4, "ok"));
    ASSERT_OK(ZAFO_DVR_SetPicViewDataCallBack(offer.handle, OnData, &stream));
    call.link.SendPacket(Words({1, 42}));
    EXPECT_EQ(stream.WaitForSize(4), Words({42}));
    EXPECT_OK(ZAFO_DVR_StopScreenPic(offer.handle));
    EXPECT_TRUE(call.link.WaitForClose());
}

void ZAFO_CALL OnSerial(int32_t, const char* data, uint32_t size, void* recorder) {
    ByteRecorder::From(recorder).Add(reinterpret_cast<const uint8_t*>(data), size);
}

TEST_F(DialBackTest, ASerialLinkCarriesBothWays) {
    DialBack(0x30600, NameAtEnd());
    const int32_t handle = Valid(ZAFO_DVR_SerialStart(user, 2, OnSerial, &stream));
    EXPECT_EQ(device.LastRequest(0x30600).body, Words({2, static_cast<uint32_t>(handle) << 16}));
    const Call call = Answered();
    EXPECT_EQ(call.Status(), 1);
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_SerialSend(handle, 7, "x", 1) != ZAFO_FALSE; }));
    EXPECT_EQ(call.link.ReadPacket(), Words({7}) + Text("x"));
    call.link.SendPacket(Words({20}) + Text("yz"));
    EXPECT_EQ(stream.WaitForSize(2), Text("yz"));
    EXPECT_OK(ZAFO_DVR_SerialStop(handle));
    EXPECT_TRUE(call.link.WaitForClose());
}

TEST_F(DialBackTest, AFormatAndARemoteConfigurationReportOverTheirLinks) {
    DialBack(0x30c00, NameAtEnd());
    DialBack(0x1118a5, NameAtEnd());
    const int32_t format = Valid(ZAFO_DVR_FormatDisk(user, 0));
    Answered().link.SendPacket(Words({29}));
    int32_t unused = 0, state = 0;
    EXPECT_TRUE(Eventually(
        [&] { return ZAFO_DVR_GetFormatProgress(format, &unused, &unused, &state) && state == 1; }));

    ZAFO_DVR_VEHICLE_GPS_COND cond{.dwMode = 1};
    cond.uWhen.struMoment.struTime = {2020, 2, 3, 4, 5, 6};
    Valid(ZAFO_DVR_GetVehicleGpsInfo(user, &cond, OnReport, &alarms));
    Answered().link.SendPacket(Words({70}));
    EXPECT_EQ(alarms.Next(), 2);
}

TEST_F(DialBackTest, SearchesDeliverTheirResults) {
    DialBack(0x30100, NameAtEnd());
    DialBack(0x111000, NameAtEnd());
    const int32_t files = Valid(ZAFO_DVR_FindFile(user, 1, 0, &kStart, &kStop));
    const Call fileLink = Answered();
    EXPECT_EQ(fileLink.Status(), 1);
    fileLink.link.Send(Packet(Words({27, 2}) + Wire(88).Text(0, "a").U32(40, 5).Text(44, "b").U32(84, 6)) +
                       Packet(Words({26})));
    ZAFO_DVR_FILE_SEARCH_RET file{};
    for (const auto& [name, size] : {std::pair("a", 5u), std::pair("b", 6u)}) {
        ASSERT_EQ(Await(ZAFO_DVR_FindNextFile, files, file), ZAFO_FIND_RECORD);
        EXPECT_STREQ(file.sFileName, name);
        EXPECT_EQ(file.dwFileSize, size);
    }
    EXPECT_EQ(Await(ZAFO_DVR_FindNextFile, files, file), ZAFO_FIND_END);

    const int32_t log = Valid(ZAFO_DVR_FindDVRLog_V30(user, 0, 0, 0, &kStart, &kStop, ZAFO_FALSE));
    const Call logLink = Answered();
    EXPECT_EQ(logLink.Status(), 1);
    logLink.link.Send(Packet(Words({27, 1}) + Wire(4492).U32(4, 1).U32(8, 2)) + Packet(Words({26})));
    ZAFO_DVR_LOG_RET_V30 entry{};
    ASSERT_EQ(Await(ZAFO_DVR_FindNextLog_V30, log, entry), ZAFO_FIND_RECORD);
    EXPECT_EQ(entry.dwMajorType, 1u);
    EXPECT_EQ(entry.dwMinorType, 2u);
    EXPECT_EQ(Await(ZAFO_DVR_FindNextLog_V30, log, entry), ZAFO_FIND_END);
}

// A search's handle is the application's until it closes it, whatever becomes of the device's call back:
// before the request is whole, the search still waits for its link; after, the link is lost. Some systems
// drop what a reset connection had not yet delivered, and then the search gives up waiting instead.
TEST_F(DialBackTest, ASearchKeepsItsHandleWhereverItsHandoverBreaks) {
    SpeedUp(10);
    const struct {
        const char* name;
        size_t sent;
        bool readsAnswer;
    } cuts[] = {{"nothing sent", 0, false},
                {"half the header", 10, false},
                {"the header alone", 20, false},
                {"the whole request", SIZE_MAX, false},
                {"the answer read", SIZE_MAX, true}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        Recorder<bool> dialled;
        device.On(0x30100, [&](const sim::Request& request, sim::Connection& registration) {
            registration.Reply();
            const Wire quest = sim::PushFrame({.command = 0x30100}, NameAtEnd()(request.body));
            sim::Connection& link = device.Dial(port);
            if (cut.sent > 0) link.Send(quest.Slice(0, std::min(cut.sent, quest.size())));
            if (cut.readsAnswer) {
                EXPECT_EQ(link.Read(20).U8At(6), 1);
            }
            link.Reset();
            dialled.Add(true);
        });
        const int32_t files = Valid(ZAFO_DVR_FindFile(user, 1, 0, &kStart, &kStop));
        dialled.Next();
        ZAFO_DVR_FILE_SEARCH_RET file{};
        if (cut.sent == SIZE_MAX) {
            EXPECT_EQ(Await(ZAFO_DVR_FindNextFile, files, file), ZAFO_FIND_FAILED);
        } else {
            const Call call = Dial(0x30100, Name(files));
            EXPECT_EQ(call.Status(), 1);
            call.link.Send(Packet(Words({27, 1}) + Wire(44).Text(0, "a").U32(40, 5)));
            EXPECT_EQ(Await(ZAFO_DVR_FindNextFile, files, file), ZAFO_FIND_RECORD);
            EXPECT_STREQ(file.sFileName, "a");
        }
        EXPECT_OK(ZAFO_DVR_FindClose(files));
    }
}

TEST_F(DialBackTest, ACallBackForASearchThatHasFailedIsRefused) {
    SpeedUp(100);
    device.Reply(0x30100, Wire());
    const int32_t files = Valid(ZAFO_DVR_FindFile(user, 1, 0, &kStart, &kStop));
    ZAFO_DVR_FILE_SEARCH_RET file{};
    EXPECT_EQ(Await(ZAFO_DVR_FindNextFile, files, file), ZAFO_FIND_FAILED);
    const Call late = Dial(0x30100, Name(files));
    EXPECT_EQ(late.Status(), 33);
    EXPECT_TRUE(late.link.WaitForClose());
    EXPECT_EQ(ZAFO_DVR_FindNextFile(files, &file), ZAFO_FIND_FAILED);
    EXPECT_OK(ZAFO_DVR_FindClose(files));
}

TEST_F(DialBackTest, AnUpgradeResumesWhereTheDeviceStopped) {
    const TempFolder folder;
    const Wire firmware = Pattern(1500);
    const std::string path = folder.Write("firmware", firmware);
    const auto byHandle = [this](const Wire& command) { return Name(command.U16At(0)); };
    const struct {
        Wire reply;
        int answer;
        Wire stream;
    } cases[] = {
        {Wire(8).U32(0, 1000).U16(4, 64) + firmware.Slice(0, 64), 1, firmware.Slice(1000)},
        {Words({0}), 2, Words({1504}) + firmware},
    };
    for (const auto& row : cases) {
        DialBack(0x30b00, byHandle, row.reply);
        const int32_t handle = Valid(ZAFO_DVR_AdapterUpgrade(user, path.c_str()));
        const Call call = Answered();
        EXPECT_EQ(call.Status(), 1);
        EXPECT_EQ(call.body, Wire(4).U8(0, row.answer));
        EXPECT_EQ(call.link.Read(row.stream.size()), row.stream);
        call.link.SendPacket(Words({1}));
        EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_GetUpgradeState(handle) == 1; }));
        EXPECT_OK(ZAFO_DVR_CloseUpgradeHandle(handle));
    }
}

}  // namespace
}  // namespace quorvex::test
