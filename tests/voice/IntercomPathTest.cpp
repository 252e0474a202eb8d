// Talk and broadcast through the intercom library.
#include <set>

#include "base/usercontrol/UserCtrl.h"
#include "companions/Sonvale/Control.h"
#include "module/voice/VoiceTalkSession.h"
#include "support/StandIn.h"
#include "voice/VoiceTest.h"

namespace quorvex::test {
namespace {

class IntercomPath : public VoiceTest {
protected:
    // The stand-in's ports in the order of their creation.
    int32_t CapturePort(size_t index = 0) {
        const std::string call = sonvale.WaitForCalls("SONVALE_StartCapture", index + 1)[index].text;
        return std::stoi(call.substr(call.find('(') + 1));
    }

    // A connection that the device opened, as the listening server would hold it.
    std::pair<sim::Connection*, Socket> CallFromDevice() {
        JORM_ADDR_T address = GetLoginRecord(user)->address;
        JORM_SetAddrPort(address, 0);
        const Socket listener = Socket::Tcp(address.family);
        EXPECT_TRUE(JORM_Bind(listener, address) && JORM_Listen(listener, 1) &&
                    JORM_GetSocketAddr(listener, &address, nullptr));
        sim::Connection& link = device.Dial(JORM_GetAddrPort(address));
        return {&link, JORM_Accept(listener, nullptr, kWaitForever)};
    }

    StandIn<sim::Sonvale> sonvale;
};

TEST_F(IntercomPath, TalkMovesFramesBothWays) {
    SetAudioType(1);
    const int32_t talk = Valid(ZAFO_DVR_StartVoiceCom_V30(user, 1, ZAFO_FALSE, Ear::Hear, &ear));
    EXPECT_EQ(sonvale.LastCall("SONVALE_OpenStream").text, "SONVALE_OpenStream(100, 2)");
    auto& link = device.WaitForLink(kTalk);
    sonvale->Speak(CapturePort(), Wire(320), Pattern(160));
    EXPECT_EQ(link.Read(164), Words({1}) + Pattern(160));

    // The block in the middle is more than can wait to be played.
    const Wire audio = Pattern(320, 1);
    link.Send(Block(audio.Slice(0, 200)) + Block(Wire(10201)) + Block(audio.Slice(200)));
    sonvale.WaitForCalls("SONVALE_InputStreamData", 2);
    EXPECT_OK(ZAFO_DVR_SetVoiceComClientVolume(talk, 300));
    EXPECT_OK(ZAFO_DVR_StopVoiceCom(talk));

    EXPECT_EQ(sonvale.DataOf("SONVALE_InputStreamData"), audio);
    EXPECT_EQ(sonvale.LastCall("SONVALE_SetVolume").text, "SONVALE_SetVolume(100, 300)");
    EXPECT_EQ(ear.microphone.All(), Wires({Pattern(160)}));
    EXPECT_EQ(ear.device.All(), Wires({audio.Slice(0, 160), audio.Slice(160)}));
    EXPECT_EQ(sonvale->OpenHandles(), 0);
}

TEST_F(IntercomPath, ACallbackThatWantsPcmSeesNothingElse) {
    const int32_t talk = Valid(ZAFO_DVR_StartVoiceCom(user, Ear::Hear, &otherEar));
    EXPECT_OK(ZAFO_DVR_SetVoiceDataCallBack(talk, ZAFO_TRUE, Ear::Hear, &ear));
    auto& link = device.WaitForLink(kOldTalk);
    sonvale->Speak(CapturePort(), Pattern(1280), Pattern(80));
    EXPECT_EQ(link.Read(84), Words({1}) + Pattern(80));
    link.SendPacket(Wire(80));
    EXPECT_EQ(ear.device.Next(), Wire(160));
    EXPECT_EQ(ear.microphone.All(), Wires({Pattern(1280)}));
    EXPECT_EQ(otherEar.microphone.Count() + otherEar.device.Count(), 0u);
}

TEST_F(IntercomPath, ATalkThatFailsToStartReleasesItsPorts) {
    sonvale.Answer("SONVALE_StartPlay", 0);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartVoiceCom(user, nullptr, nullptr), ZAFO_ERR_INTERCOM_PARAMETER);
    EXPECT_EQ(sonvale->OpenHandles(), 0);
}

TEST_F(IntercomPath, ADeviceHearsNothingFromBeforeItsCallWasAccepted) {
    auto [link, socket] = CallFromDevice();
    const auto accept = [&](int32_t talk) {
        EXPECT_OK(ZAFO_DVR_SetVoiceDataCallBack(talk, ZAFO_FALSE, Ear::Hear, &ear));
        return sonvale->Speak(CapturePort(), Wire(640), Pattern(80, 1));
    };
    ASSERT_OK(VoiceTalk3GStart(user, kTalk, 6, socket, accept));
    EXPECT_EQ(sonvale.LastCall("SONVALE_OpenStream").text, "SONVALE_OpenStream(100, 4)");
    EXPECT_EQ(device.Count(kAudioType), 0u);

    sonvale->Speak(CapturePort(), Wire(640), Pattern(80, 2));
    EXPECT_EQ(link->Read(84), Words({1}) + Pattern(80, 2));
    link->Send(Block(Pattern(80, 3)));
    EXPECT_EQ(ear.device.Next(), Pattern(80, 3));
}

TEST_F(IntercomPath, ADeclinedCallGetsNothing) {
    auto [link, socket] = CallFromDevice();
    int32_t declined = -1;
    EXPECT_FALSE(VoiceTalk3GStart(user, kOldTalk, 0, socket, [&](int32_t talk) {
        declined = talk;
        EXPECT_OK(Send(talk, Wire(80)));
        return false;
    }));
    EXPECT_FAILS(ZAFO_DVR_StopVoiceCom(declined), ZAFO_ERR_CALL_ORDER);
    EXPECT_EQ(sonvale->OpenHandles(), 0);
    socket = Socket();
    EXPECT_EQ(link->ReadToEnd(), Wire());
}

TEST_F(IntercomPath, BroadcastGivesEachDeviceItsCoding) {
    // By the library's codes 1 to 5.
    std::vector<sim::Connection*> links = {&AddListener(2), &AddListener(1)};
    ASSERT_OK(ZAFO_DVR_ClientAudioStart_V30(Ear::HearBroadcast, &ear));
    EXPECT_FAILS(ZAFO_DVR_ClientAudioStart(), ZAFO_ERR_SOUND_CARD_TAKEN);
    links.insert(links.end(), {&AddListener(0), &AddListener(6), &AddListener(5)});

    for (uint32_t i = 0; i < 6; ++i) {
        sonvale->Speak(CapturePort(i), Wire(2), Wire(577));
        sonvale->Speak(CapturePort(i), Wire(2), Pattern(576, i));
    }
    for (uint32_t i = 0; i < links.size(); ++i)
        EXPECT_EQ(links[i]->Read(580), Words({1}) + Pattern(576, i));
    EXPECT_EQ(ear.microphone.Count(), 12u);

    EXPECT_OK(ZAFO_DVR_ClientAudioStop());
    EXPECT_EQ(sonvale->OpenHandles(), 0);
    for (sim::Connection* link : links)
        EXPECT_EQ(link->ReadToEnd(), Wire());
}

TEST_F(IntercomPath, BroadcastNeedsOneCaptureAndEndsWithTheCleanUp) {
    sonvale.Answer("SONVALE_StartCapture", 0, 6 + 5);
    EXPECT_FAILS(ZAFO_DVR_ClientAudioStart(), ZAFO_ERR_INTERCOM_PARAMETER);
    EXPECT_EQ(sonvale->OpenHandles(), 0);

    EXPECT_OK(ZAFO_DVR_ClientAudioStart());
    EXPECT_OK(ZAFO_DVR_Cleanup());
    EXPECT_EQ(sonvale.Count("SONVALE_StopCapture"), 1u);
    EXPECT_EQ(sonvale->OpenHandles(), 0);
    EXPECT_OK(ZAFO_DVR_Init());
}

TEST_F(IntercomPath, BroadcastDevicesComeAndGo) {
    EXPECT_FAILS(ZAFO_DVR_ClientAudioStop(), ZAFO_ERR_CALL_ORDER);
    ASSERT_OK(ZAFO_DVR_AddDVR(user));
    auto& first = device.WaitForLink(kOldTalk);
    const int32_t handle = Valid(ZAFO_DVR_AddDVR_V30(user, 4));
    EXPECT_EQ(device.LastRequest(kTalk).body, Words({3}));

    device.WaitForLink(kTalk).HangUp();
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_VOICE), (Exception{0x8001, user, handle}));
    EXPECT_OK(ZAFO_DVR_DelDVR_V30(handle));
    EXPECT_FAILS(ZAFO_DVR_DelDVR_V30(handle), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_DelDVR_V30(100), ZAFO_ERR_PARAMETER);
    EXPECT_OK(ZAFO_DVR_DelDVR(user));
    EXPECT_TRUE(first.WaitForClose());
}

// The broadcast is entered before the user is checked, and only a removal leaves it again.
TEST_F(IntercomPath, ARefusedUserStillEntersTheBroadcast) {
    const std::function<bool()> adds[] = {
        [] { return ZAFO_DVR_AddDVR(2047) == ZAFO_FALSE; },
        [] { return ZAFO_DVR_AddDVR_V30(2047, 1) == ZAFO_INVALID_HANDLE; },
    };
    for (const auto& add : adds) {
        EXPECT_FAILS(ZAFO_DVR_ClientAudioStop(), ZAFO_ERR_CALL_ORDER);
        EXPECT_TRUE(add());
        EXPECT_EQ(device.Count(kTalk) + device.Count(kOldTalk), 0u);
        EXPECT_OK(ZAFO_DVR_ClientAudioStop());
        ASSERT_OK(ZAFO_DVR_Cleanup());
        ASSERT_OK(ZAFO_DVR_Init());
    }
}

// Unlike a talk's, a broadcast link's silences count only in a row.
TEST_F(IntercomPath, BroadcastDevicesLiveWhileTheyAnswer) {
    SpeedUp(100);
    const int32_t handle = Valid(ZAFO_DVR_AddDVR_V30(user, 1));
    auto& link = device.WaitForLink(kTalk);
    // Each gap is one of the six intervals that make the limit.
    for (int gap = 0; gap < 12; ++gap) {
        link.Send(Block(Wire(8)));
        ASSERT_FALSE(link.WaitForClose(sim::Duration(55))) << gap;
    }
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_VOICE), (Exception{0x8001, user, handle}));
}

TEST_F(IntercomPath, BroadcastTakesAHundredDevices) {
    std::set<int32_t> handles;
    for (int i = 0; i < 100; ++i)
        handles.insert(Valid(ZAFO_DVR_AddDVR_V30(user, 1)));
    EXPECT_EQ(handles.size(), 100u);
    EXPECT_EQ(*handles.rbegin(), 99);
    EXPECT_NO_HANDLE(ZAFO_DVR_AddDVR_V30(user, 1), ZAFO_ERR_TOO_MANY_SESSIONS);
    EXPECT_FAILS(ZAFO_DVR_AddDVR(user), ZAFO_ERR_TOO_MANY_SESSIONS);
    EXPECT_EQ(device.Count(kTalk), 100u);

    EXPECT_OK(ZAFO_DVR_ClientAudioStop());
    Valid(ZAFO_DVR_AddDVR_V30(user, 1));
}

}  // namespace
}  // namespace quorvex::test
