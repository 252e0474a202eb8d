// Talks in which the application supplies and receives the audio.
#include "module/voice/SendRing.h"
#include "voice/VoiceTest.h"

namespace quorvex::test {
namespace {

class Talk : public VoiceTest {
protected:
    int32_t Start(uint32_t channel = 1) {
        return Valid(ZAFO_DVR_StartVoiceCom_MR_V30(user, channel, Ear::Hear, &ear));
    }
};

TEST_F(Talk, NamesTheChannelAndChoosesTheCommandByVersion) {
    Start(3);
    EXPECT_EQ(device.LastRequest(kAudioType).body, Wire(36).U32(0, 2));
    EXPECT_EQ(device.LastRequest(kTalk).body, Words({2}));

    Login({.version = 0x0300209B});
    Start(0);
    EXPECT_EQ(device.LastRequest(kAudioType).body, Wire(36).U32(0, 0xFFFFFFFF));
    EXPECT_EQ(device.LastRequest(kOldTalk).body, Words({-1}));
}

TEST_F(Talk, SendsEachFrameAsItWasQueued) {
    const int32_t talk = Start();
    Wire expected;
    for (const size_t size : {80, 7, 1020, 160}) {
        EXPECT_OK(Send(talk, Pattern(size)));
        expected += Words({1}) + Pattern(size);
    }
    EXPECT_FAILS(Send(talk, Wire(1021)), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_VoiceComSendData(talk, "x", 0xFFFFFFFD), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_VoiceComSendData(talk, nullptr, 80), ZAFO_ERR_PARAMETER);
    // Without a speaker on the intercom path there is no volume, and no error of its own.
    EXPECT_FAILS(ZAFO_DVR_SetVoiceComClientVolume(talk, 1), ZAFO_ERR_PARAMETER);

    auto& link = device.WaitForLink(kTalk);
    EXPECT_EQ(link.Read(expected.size()), expected);
    EXPECT_OK(ZAFO_DVR_StopVoiceCom(talk));
    EXPECT_EQ(link.ReadToEnd(), Wire());
}

TEST(SendRing, WhenFullReplacesTheNewestPackets) {
    SendRing ring(50);
    Buffer buffer(50);
    const auto take = [&] {
        const Bytes packet = ring.RingGet(buffer);
        return Wire(packet.data(), packet.size());
    };
    // Each round begins further on, so packets wrap at different places.
    for (int round = 0; round < 5; ++round) {
        for (uint32_t seed = 0; seed < 6; ++seed)
            ring.RingPut(seed, Pattern(6, seed));
        EXPECT_EQ(take(), Words({0}) + Pattern(6, 0));
        ring.RingPut(9, Pattern(27));
        EXPECT_EQ(take(), Words({1}) + Pattern(6, 1));
        EXPECT_EQ(take(), Words({9}) + Pattern(27));
        EXPECT_TRUE(ring.IsEmpty());

        for (uint32_t word = 0; word < 3; ++word)
            ring.RingPut(word, Pattern(21));
        EXPECT_EQ(take(), Words({2}) + Pattern(21));
        EXPECT_TRUE(ring.IsEmpty());
    }
}

TEST_F(Talk, DeliversG711InWholeFramesAndDropsBlocksWithoutAudio) {
    SetAudioType(2);
    Start();
    const Wire audio = Pattern(400);
    device.WaitForLink(kTalk).Send(Packet(Words({0x02000000}) + audio) + Packet(Wire(3)) + Block(audio) +
                                   Block(Pattern(160, 1)));
    EXPECT_EQ(ear.device.WaitForCount(3),
              Wires({audio.Slice(0, 160), audio.Slice(160, 160), Pattern(160, 1)}));
}

TEST_F(Talk, TheOlderLinkHasNoSecondWordAndALaterCallbackTakesOver) {
    const int32_t talk = Valid(ZAFO_DVR_StartVoiceCom_MR(user, Ear::Hear, &ear));
    auto& link = device.WaitForLink(kOldTalk);
    const Wire audio = Words({0x02000000}) + Pattern(200);
    link.SendPacket(audio);
    EXPECT_EQ(ear.device.Next(), audio);

    EXPECT_OK(ZAFO_DVR_SetVoiceDataCallBack(talk, ZAFO_TRUE, Ear::Hear, &otherEar));
    link.SendPacket(audio);
    EXPECT_EQ(otherEar.device.Next(), audio);
    EXPECT_EQ(ear.device.Count(), 1u);
}

TEST_F(Talk, ALostLinkIsReportedOnceAndKeepsItsHandle) {
    const int32_t talk = Start();
    device.WaitForLink(kTalk).HangUp();
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_VOICE), (Exception{0x8001, user, talk}));
    EXPECT_OK(Send(talk, Wire(80)));
    EXPECT_OK(ZAFO_DVR_StopVoiceCom(talk));
    EXPECT_FAILS(ZAFO_DVR_StopVoiceCom(talk), ZAFO_ERR_CALL_ORDER);
    EXPECT_EQ(exceptions.Count(), 1u);
}

TEST_F(Talk, AudioBetweenSilencesKeepsTheTalk) {
    SpeedUp(100);
    const int32_t talk = Start();
    auto& link = device.WaitForLink(kTalk);
    // Each gap is two of the six intervals that make the limit, and together they are many more.
    for (int gap = 0; gap < 12; ++gap) {
        link.Send(Block(Wire(80)));
        ASSERT_FALSE(link.WaitForClose(sim::Duration(110))) << gap;
    }
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_VOICE), (Exception{0x8001, user, talk}));
}

TEST_F(Talk, ACallbackMaySendAndStop) {
    ear.onAudio = [](int32_t talk) {
        EXPECT_OK(Send(talk, Wire(80)));
        EXPECT_OK(ZAFO_DVR_StopVoiceCom(talk));
        EXPECT_FAILS(Send(talk, Wire(80)), ZAFO_ERR_CALL_ORDER);
    };
    SetAudioType(1);
    Start();
    auto& link = device.WaitForLink(kTalk);
    link.Send(Block(Wire(480)));
    ear.device.Next();
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_EQ(ear.device.Count(), 1u);
}

TEST_F(Talk, RefusedStarts) {
    EXPECT_NO_HANDLE(ZAFO_DVR_StartVoiceCom_V30(user, 65536, 0, nullptr, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartVoiceCom_V30(user + 1, 1, 0, nullptr, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartVoiceCom_MR_V30(user + 1, 1, nullptr, nullptr), ZAFO_ERR_NOT_LOGGED_IN);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartVoiceCom(user, nullptr, nullptr), ZAFO_ERR_LOAD_INTERCOM);
    EXPECT_TRUE(device.WaitForLink(kOldTalk).WaitForClose());

    device.Reply(kTalk, 30);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartVoiceCom_MR_V30(user, 1, nullptr, nullptr), ZAFO_ERR_NO_SUCH_USER);
    EXPECT_EQ(device.Count(kTalk), 4u);

    // Statuses that stand for no error of their own still refuse the talk with one.
    for (const auto& [status, error] : {std::pair<uint32_t, uint32_t>{0, ZAFO_ERR_BAD_DATA},
                                        {39, ZAFO_ERR_WRONG_CREDENTIALS},
                                        {100, ZAFO_ERR_WRONG_CREDENTIALS}}) {
        device.Reply(kTalk, status);
        EXPECT_NO_HANDLE(ZAFO_DVR_StartVoiceCom_MR_V30(user, 1, nullptr, nullptr), error);
    }
}

TEST_F(Talk, CurrentAudioType) {
    uint8_t type = 9;
    EXPECT_OK(ZAFO_DVR_GetCurrentAudioCompress(user, &type));
    EXPECT_EQ(type, 0) << "the device refused";
    for (const auto& [answer, expected] : {std::pair<uint8_t, uint8_t>{1, 1}, {3, 0}, {5, 5}, {6, 6}}) {
        SetAudioType(answer);
        EXPECT_OK(ZAFO_DVR_GetCurrentAudioCompress(user, &type));
        EXPECT_EQ(type, expected);
    }
    EXPECT_EQ(device.LastRequest(kAudioType).body, Wire());
    EXPECT_FAILS(ZAFO_DVR_GetCurrentAudioCompress(user, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_GetCurrentAudioCompress(user + 1, &type), ZAFO_ERR_NOT_LOGGED_IN);
}

}  // namespace
}  // namespace quorvex::test
