/*
 * Captures the microphone once for the whole broadcast and codes each block in every coding that a
 * device may take. The capture callback shows a block to the observer first and, if that agrees,
 * passes it to CastEncoder, which hands the frames to CastQueueFrame. Start has to win the audio
 * input before it opens the capture.
 */
#include <array>

#include "base/codec/AudioCodec.h"
#include "base/wave/WaveIn.h"
#include "module/voice/AudioMonopolize.h"
#include "module/voice/CastCapture.h"
#include "module/voice/VoiceCastSession.h"

namespace quorvex {
namespace {

constexpr WaveFormat kFormat{.sampleRate = 16000, .blockSize = ZAFO_G722_PCM_SIZE};
// Half the samples of a block: 1280 bytes at two bytes a sample would be 640 samples, so 320 here.
constexpr size_t kNarrowSamples = kFormat.blockSize / kSampleBytes / 2;
// Announces two G.711 frames in one packet.
constexpr uint32_t kDoubleFrameHeaderWord = 2;

// Codes each block once in each coding, however many devices listen.
class CastEncoder {
public:
    bool IsReady() const { return m_g722 && m_g726; }
    void CastAudio(Bytes block);

private:
    std::unique_ptr<G722Encoder> m_g722 = AudioCreateG722Encoder();
    std::unique_ptr<G726Encoder> m_g726 = AudioCreateG726Encoder();
    // True for the first block alone, so that the coder's state then carries on from block to
    // block.
    bool m_resetG726 = true;
};

void CastEncoder::CastAudio(Bytes block) {
    std::array<uint8_t, kNarrowSamples * kSampleBytes> narrow{};
    // Taking every second sample turns 16000 samples a second into the 8000 that G.711 and G.726
    // work with.
    for (size_t i = 0; i < kNarrowSamples; ++i)
        SetSample(narrow, i, SampleAt(block, 2 * i));

    std::array<uint8_t, kNarrowSamples> g711{};
    AudioEncodeG711(G711Law::Mu, narrow, g711);
    CastQueueFrame(IntercomCode::G711Mu, kDoubleFrameHeaderWord, g711);
    AudioEncodeG711(G711Law::A, narrow, g711);
    CastQueueFrame(IntercomCode::G711A, kDoubleFrameHeaderWord, g711);

    std::array<uint8_t, ZAFO_G726_FRAME_SIZE> g726{};
    AudioEncodeG726(m_g726.get(), narrow, g726, std::exchange(m_resetG726, false));
    CastQueueFrame(IntercomCode::G726, kFrameHeaderWord, g726);

    std::array<uint8_t, ZAFO_G722_FRAME_SIZE> g722{};
    AudioEncodeG722(m_g722.get(), block, g722);
    CastQueueFrame(IntercomCode::G722, kFrameHeaderWord, g722);
    // There is no MPEG encoder here, so those devices get the default coding.
    CastQueueFrame(IntercomCode::Mpeg, kFrameHeaderWord, g722);
}

class WaveCast : public CastCapture {
public:
    ~WaveCast() override {
        // The capture has to stop before the input is given up to another owner.
        m_waveIn.reset();
        // After a Start that didn't get the input, it belongs to someone else and must not be
        // released here.
        if (m_inputTaken) LeaveAudioIn(kBroadcastAudioOwner);
    }

    bool Start(Observer observer) {
        m_inputTaken = EnterAudioIn(kBroadcastAudioOwner);
        if (!m_inputTaken) return Failure();
        const auto encoder = std::make_shared<CastEncoder>();
        if (!encoder->IsReady()) return Failure();
        m_waveIn = WaveInCreate(kFormat, [encoder, observer = std::move(observer)](Bytes block) {
            if (observer(block)) encoder->CastAudio(block);
        });
        return m_waveIn != nullptr;
    }

private:
    bool m_inputTaken = false;
    std::unique_ptr<WaveIn> m_waveIn;
};

}  // namespace

std::unique_ptr<CastCapture> StartWaveCast(CastCapture::Observer observer) {
    auto capture = std::make_unique<WaveCast>();
    if (!capture->Start(std::move(observer))) return Failure();
    return capture;
}

}  // namespace quorvex
