/*
 * Does the local audio of a talk on wave devices. Captured blocks are coded in EncodeTalkCapture
 * and passed to the handlers, while frames from the device are decoded in DecodeTalkFrame, shown
 * to a handler and played. The audio type given at construction fixes the wave format, the codecs
 * and the buffer sizes for the object's whole life. OpenVoiceAudio has to succeed before frames
 * are decoded, since it creates the decoder and the speaker.
 */
#include <array>

#include "base/codec/AudioCodec.h"
#include "base/error/LastError.h"
#include "base/wave/WaveIn.h"
#include "base/wave/WaveOut.h"
#include "module/voice/AudioMonopolize.h"
#include "module/voice/TalkAudio.h"

namespace quorvex {
namespace {

// One block of this format codes to exactly one frame, so capture and playback need no buffering
// of their own. Types other than G.711 and G.726 get the G.722 format.
WaveFormat FormatOf(AudioType type) {
    if (IsG711(type)) return {.sampleRate = 8000, .blockSize = ZAFO_G711_PCM_SIZE};
    if (type == ZAFO_AUDIO_G726) return {.sampleRate = 8000, .blockSize = ZAFO_G726_PCM_SIZE};
    return {.sampleRate = 16000, .blockSize = ZAFO_G722_PCM_SIZE};
}

class WaveTalkAudio : public TalkAudio {
public:
    WaveTalkAudio(int32_t handle, AudioType type, Handlers handlers)
        : m_handle(handle), m_type(type), m_format(FormatOf(type)), m_handlers(std::move(handlers)) {}

    bool OpenVoiceAudio() override;
    void CloseVoiceAudio() override;
    void DecodeTalkFrame(Bytes frame) override;
    bool SetVolume(uint16_t level) override;

private:
    bool CreateCodecs();
    void EncodeTalkCapture(Bytes pcm);
    G711Law Law() const { return m_type == ZAFO_AUDIO_G711_A ? G711Law::A : G711Law::Mu; }

    const int32_t m_handle;
    const AudioType m_type;
    const WaveFormat m_format;
    const Handlers m_handlers;

    std::unique_ptr<G722Encoder> m_g722Encoder;
    std::unique_ptr<G722Decoder> m_g722Decoder;
    std::unique_ptr<G726Encoder> m_g726Encoder;
    std::unique_ptr<G726Decoder> m_g726Decoder;
    // Each flag is true for the first frame only; later frames build on the coder's state.
    bool m_resetEncoder = true;
    bool m_resetDecoder = true;

    bool m_inputTaken = false;
    std::mutex m_closeLock;  // keeps SetVolume from the speaker while that goes
    std::unique_ptr<WaveOut> m_waveOut;
    // Declared last and so destroyed first, before the codecs that its callback uses.
    std::unique_ptr<WaveIn> m_waveIn;
};

bool WaveTalkAudio::OpenVoiceAudio() {
    // There is no codec for MPEG here, and FormatOf would treat it as G.722.
    if (m_type == ZAFO_AUDIO_MPEG) return Fail(ZAFO_ERR_AUDIO_DEVICE);
    m_inputTaken = EnterAudioIn(m_handle);
    if (!m_inputTaken || !CreateCodecs()) return Failure();
    m_waveOut = WaveOutCreate(m_format);
    if (!m_waveOut) return Failure();
    // Last, since its first block may need all the rest.
    m_waveIn = WaveInCreate(m_format, [this](Bytes pcm) { EncodeTalkCapture(pcm); });
    return m_waveIn != nullptr;
}

bool WaveTalkAudio::CreateCodecs() {
    // G.711 codes each sample by itself, so it has no state to create.
    if (IsG711(m_type)) return true;
    if (m_type == ZAFO_AUDIO_G726) {
        m_g726Encoder = AudioCreateG726Encoder();
        m_g726Decoder = AudioCreateG726Decoder();
        return m_g726Encoder && m_g726Decoder;
    }
    m_g722Encoder = AudioCreateG722Encoder();
    m_g722Decoder = AudioCreateG722Decoder();
    return m_g722Encoder && m_g722Decoder;
}

void WaveTalkAudio::CloseVoiceAudio() {
    // The microphone goes first, so that no block is being coded while the rest is taken down.
    m_waveIn.reset();
    const std::lock_guard lock(m_closeLock);
    m_waveOut.reset();
    // The exchange lets a second close pass without releasing an input that a later owner may
    // hold.
    if (std::exchange(m_inputTaken, false)) LeaveAudioIn(m_handle);
}

void WaveTalkAudio::EncodeTalkCapture(Bytes pcm) {
    // Room for the longest coded frame, cut to the length of the type in use; no type may have a
    // frame longer than G.711's.
    std::array<uint8_t, ZAFO_G711_FRAME_SIZE> largest{};
    const MutableBytes frame = MutableBytes(largest).first(FrameSizeOf(m_type));
    if (IsG711(m_type)) {
        AudioEncodeG711(Law(), pcm, frame);
    } else if (m_type == ZAFO_AUDIO_G726) {
        AudioEncodeG726(m_g726Encoder.get(), pcm, frame, std::exchange(m_resetEncoder, false));
    } else {
        AudioEncodeG722(m_g722Encoder.get(), pcm, frame);
    }
    m_handlers.onMicrophonePcm(pcm);
    m_handlers.onMicrophoneFrame(frame);
}

// A frame that can't be decoded plays as silence.
void WaveTalkAudio::DecodeTalkFrame(Bytes frame) {
    // The G.722 block is the largest of the three. The zeros matter, as they are what plays when
    // decoding writes nothing.
    std::array<uint8_t, ZAFO_G722_PCM_SIZE> largest{};
    const MutableBytes pcm = MutableBytes(largest).first(m_format.blockSize);
    if (IsG711(m_type)) {
        AudioDecodeG711(Law(), frame, pcm);
    } else if (m_type == ZAFO_AUDIO_G726) {
        AudioDecodeG726(m_g726Decoder.get(), frame, pcm, std::exchange(m_resetDecoder, false));
    } else {
        AudioDecodeG722(m_g722Decoder.get(), frame, pcm);
    }
    m_handlers.onDevicePcm(pcm);
    m_waveOut->Write(pcm);
}

bool WaveTalkAudio::SetVolume(uint16_t level) {
    const std::lock_guard lock(m_closeLock);
    // Covers both a speaker that hasn't been opened and one that is already closed.
    if (!m_waveOut) return Fail(ZAFO_ERR_CALL_ORDER);
    return m_waveOut->SetVolume(level);
}

}  // namespace

std::unique_ptr<TalkAudio> CreateWaveTalkAudio(int32_t handle, AudioType type, TalkAudio::Handlers handlers) {
    return std::make_unique<WaveTalkAudio>(handle, type, std::move(handlers));
}

}  // namespace quorvex
