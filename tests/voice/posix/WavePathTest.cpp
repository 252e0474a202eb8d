// Talk and broadcast through ALSA and the library's own codecs.
#include <cmath>
#include <complex>
#include <numbers>

#include "base/codec/AudioCodec.h"
#include "base/codec/Pcm.h"
#include "support/posix/SoundFiles.h"
#include "voice/VoiceTest.h"

namespace quorvex::test {
namespace {

struct Coding {
    uint8_t type;
    int rate;
    size_t frameSize;
    size_t pcmSize;
};

constexpr Coding kCodings[] = {
    {0, 16000, 80, 1280}, {1, 8000, 160, 320}, {2, 8000, 160, 320}, {6, 8000, 80, 640}};
constexpr size_t kFrames = 5;

double Phase(size_t sample, int hertz, int rate) {
    return 2 * std::numbers::pi * static_cast<double>(sample) * hertz / rate;
}

Wire Tone(int hertz, int rate, size_t size = 64000) {
    Wire pcm(size);
    for (size_t i = 0; i < size / 2; ++i)
        SetSample(pcm, i, static_cast<int>(8000 * std::sin(Phase(i, hertz, rate))));
    return pcm;
}

// The tone's share of the energy, after the first 40 ms in which a codec settles.
double Purity(const Wire& pcm, int hertz, int rate) {
    std::complex<double> sum;
    double energy = 1, count = 0;
    for (size_t i = static_cast<size_t>(rate / 25); i < pcm.size() / 2; ++i, ++count) {
        const double sample = SampleAt(pcm, i);
        sum += sample * std::polar(1.0, Phase(i, hertz, rate));
        energy += sample * sample;
    }
    return 2 * std::norm(sum) / count / energy;
}

// The device's end. The codecs have their own tests against independent answers.
class DeviceCodec {
public:
    explicit DeviceCodec(const Coding& coding) : m_coding(coding) {}

    Wire Encode(const Wire& pcm) {
        Wire frames;
        for (size_t at = 0; at < pcm.size(); at += m_coding.pcmSize) {
            const Wire block = pcm.Slice(at, m_coding.pcmSize);
            Wire frame(m_coding.frameSize);
            EXPECT_OK(m_coding.type == 0   ? AudioEncodeG722(m_g722Encoder.get(), block, frame)
                      : m_coding.type == 6 ? AudioEncodeG726(m_g726Encoder.get(), block, frame, at == 0)
                                           : AudioEncodeG711(Law(), block, frame));
            frames += frame;
        }
        return frames;
    }

    Wire Decode(const Wire& frames) {
        Wire heard;
        for (size_t at = 0; at < frames.size(); at += m_coding.frameSize) {
            const Wire frame = frames.Slice(at, m_coding.frameSize);
            Wire pcm(m_coding.pcmSize);
            EXPECT_OK(m_coding.type == 0   ? AudioDecodeG722(m_g722Decoder.get(), frame, pcm)
                      : m_coding.type == 6 ? AudioDecodeG726(m_g726Decoder.get(), frame, pcm, at == 0)
                                           : AudioDecodeG711(Law(), frame, pcm));
            heard += pcm;
        }
        return heard;
    }

    // The first frames from a link, without their header words.
    Wire Read(sim::Connection& link, uint32_t headerWord) const {
        Wire frames;
        for (size_t i = 0; i < kFrames; ++i) {
            EXPECT_EQ(link.Read(4), Words({headerWord}));
            frames += link.Read(m_coding.frameSize);
        }
        return frames;
    }

    Wire Hear(sim::Connection& link, uint32_t headerWord) { return Decode(Read(link, headerWord)); }

private:
    G711Law Law() const { return m_coding.type == 1 ? G711Law::Mu : G711Law::A; }

    const Coding m_coding;
    std::unique_ptr<G722Encoder> m_g722Encoder = AudioCreateG722Encoder();
    std::unique_ptr<G722Decoder> m_g722Decoder = AudioCreateG722Decoder();
    std::unique_ptr<G726Encoder> m_g726Encoder = AudioCreateG726Encoder();
    std::unique_ptr<G726Decoder> m_g726Decoder = AudioCreateG726Decoder();
};

class WavePath : public VoiceTest {
protected:
    WavePath() { UseWavePath(true); }

    std::optional<SoundFiles> sound;
};

TEST_F(WavePath, TalkCarriesAToneEachWayInEveryCoding) {
    for (const Coding& coding : kCodings) {
        SCOPED_TRACE(int{coding.type});
        sound.emplace(Tone(500, coding.rate));
        SetAudioType(coding.type);
        const int32_t talk = Valid(ZAFO_DVR_StartVoiceCom_V30(user, 1, ZAFO_TRUE, Ear::Hear, &ear));
        auto& link = device.WaitForLink(kTalk);
        DeviceCodec codec(coding);
        // Exactly as a codec of its own would code the tone: each stream begins with a reset, and only then.
        const Wire heard = codec.Read(link, 1);
        EXPECT_EQ(heard, DeviceCodec(coding).Encode(Tone(500, coding.rate, kFrames * coding.pcmSize)));
        EXPECT_GT(Purity(codec.Decode(heard), 500, coding.rate), 0.9);
        EXPECT_EQ(ear.microphone.Next(), Tone(500, coding.rate, coding.pcmSize));

        const Wire frames = codec.Encode(Tone(750, coding.rate, kFrames * coding.pcmSize));
        link.Send(Block(frames.Slice(0, 200)) + Block(frames.Slice(200)));
        Wire shown;
        for (const Wire& block : ear.device.WaitForCount(kFrames))
            shown += block;
        EXPECT_OK(ZAFO_DVR_StopVoiceCom(talk));
        EXPECT_EQ(shown, DeviceCodec(coding).Decode(frames));
        EXPECT_GT(Purity(shown, 750, coding.rate), 0.9);
        EXPECT_EQ(sound->Played().Slice(0, shown.size()), shown);
        ear.microphone.Clear();
        ear.device.Clear();
    }
}

TEST_F(WavePath, BroadcastCarriesAToneToDevicesOfEveryCoding) {
    sound.emplace(Tone(500, 16000));
    auto& muLaw = AddListener(1);
    auto& aLaw = AddListener(2);
    auto& g726 = AddListener(6);
    auto& g722 = AddListener(0);
    auto& mpeg = AddListener(5);
    ASSERT_OK(ZAFO_DVR_ClientAudioStart_V30(Ear::HearBroadcast, &ear));
    EXPECT_EQ(ear.microphone.Next(), Tone(500, 16000, 1280));

    // Each coding's stream is that of a codec of its own, on every second sample for 8 kHz.
    const Wire tone = Tone(500, 16000, kFrames * 1280);
    Wire narrow(tone.size() / 2);
    for (size_t i = 0; i < narrow.size() / 2; ++i)
        SetSample(narrow, i, SampleAt(tone, 2 * i));
    const struct {
        sim::Connection& link;
        Coding coding;
        uint32_t headerWord;
        const Wire& pcm;
        double purity;
    } listeners[] = {
        {muLaw, {1, 8000, 320, 640}, 2, narrow, 0.99},
        {aLaw, {2, 8000, 320, 640}, 2, narrow, 0.99},
        {g726, kCodings[3], 1, narrow, 0.9},
        {g722, kCodings[0], 1, tone, 0.9},
        {mpeg, kCodings[0], 1, tone, 0.9},
    };
    for (const auto& [link, coding, headerWord, pcm, purity] : listeners) {
        SCOPED_TRACE(int{coding.type});
        const Wire heard = DeviceCodec(coding).Read(link, headerWord);
        EXPECT_EQ(heard, DeviceCodec(coding).Encode(pcm));
        EXPECT_GT(Purity(DeviceCodec(coding).Decode(heard), 500, coding.rate), purity);
    }
}

TEST_F(WavePath, TheMicrophoneHasOneOwner) {
    sound.emplace();
    EXPECT_NO_HANDLE(ZAFO_DVR_StartVoiceCom(user, nullptr, nullptr), ZAFO_ERR_AUDIO_DEVICE);
    EXPECT_FAILS(ZAFO_DVR_ClientAudioStart(), ZAFO_ERR_AUDIO_DEVICE);

    sound.emplace(Wire(64000));
    const int32_t talk = Valid(ZAFO_DVR_StartVoiceCom(user, nullptr, nullptr));
    EXPECT_OK(ZAFO_DVR_SetVoiceComClientVolume(talk, 0x8000));
    EXPECT_FAILS(ZAFO_DVR_ClientAudioStart(), ZAFO_ERR_SOUND_CARD_TAKEN);
    EXPECT_OK(ZAFO_DVR_StopVoiceCom(talk));
    EXPECT_OK(ZAFO_DVR_ClientAudioStart());
    EXPECT_NO_HANDLE(ZAFO_DVR_StartVoiceCom(user, nullptr, nullptr), ZAFO_ERR_SOUND_CARD_TAKEN);

    const int32_t silent = Valid(ZAFO_DVR_StartVoiceCom_MR(user, nullptr, nullptr));
    EXPECT_FAILS(ZAFO_DVR_SetVoiceComClientVolume(silent, 1), ZAFO_ERR_CALL_ORDER);

    // The clean-up ends the capture, and with it the hold on the microphone.
    EXPECT_OK(ZAFO_DVR_Cleanup());
    EXPECT_OK(ZAFO_DVR_Init());
    EXPECT_OK(ZAFO_DVR_ClientAudioStart());
}

TEST_F(WavePath, ThereIsNoMpegCodec) {
    sound.emplace(Wire(64000));
    SetAudioType(5);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartVoiceCom(user, nullptr, nullptr), ZAFO_ERR_AUDIO_DEVICE);
}

TEST_F(WavePath, CaptureCallbacksMayStopWhatCallsThem) {
    sound.emplace(Wire(64000));
    ear.onAudio = [](int32_t) { EXPECT_OK(ZAFO_DVR_ClientAudioStop()); };
    auto& listener = AddListener(0);
    ASSERT_OK(ZAFO_DVR_ClientAudioStart_V30(Ear::HearBroadcast, &ear));
    ear.microphone.Next();
    EXPECT_TRUE(listener.WaitForClose());

    otherEar.onAudio = [](int32_t talk) { EXPECT_OK(ZAFO_DVR_StopVoiceCom(talk)); };
    EXPECT_TRUE(Eventually([&] { return ZAFO_DVR_StartVoiceCom(user, Ear::Hear, &otherEar) >= 0; }));
    otherEar.microphone.Next();
    EXPECT_TRUE(Eventually([] { return ZAFO_DVR_ClientAudioStart() != 0; }));
    EXPECT_EQ(ear.microphone.Count(), 1u);
    EXPECT_EQ(otherEar.microphone.Count(), 1u);
}

}  // namespace
}  // namespace quorvex::test
