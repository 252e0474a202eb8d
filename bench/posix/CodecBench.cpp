/*
 * Times the library's G.726 and G.722.1 codecs on one second of made-up audio against spandsp's
 * G.726. The library codes the second in 25 frames, while spandsp takes it in one call. Each side
 * keeps its own samples and coded bytes, and encoding fills the bytes that decoding then reads, so
 * encoding has to run first.
 */
#include <quorvex/codec.h>
#include <spandsp.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "support/Bench.h"

namespace quorvex::bench {
namespace {

constexpr int kBitRate = 16000;
constexpr size_t kFrames = 25;  // a second, with either codec
constexpr size_t kRounds = 200;
constexpr double kMicroseconds = 1e6;

// A second of two tones and some noise, and room for what the codecs make of it.
struct Audio {
    // At 16,000 bits a second the coded second takes 2000 bytes, whatever the sample rate.
    explicit Audio(size_t sampleRate) : pcm(sampleRate), decoded(sampleRate), frames(kBitRate / 8) {
        // The default seed gives the same noise each time, so at one sample rate both sides code
        // identical audio.
        std::minstd_rand random;
        double time = 0;
        for (int16_t& sample : pcm) {
            const double noise = static_cast<double>(random() % 2000) - 1000;
            // The sum stays within 10,000 either way, which fits 16 bits. Time counts samples, so
            // the tones' pitch doubles with the sample rate.
            sample =
                static_cast<int16_t>(6000 * std::sin(0.21 * time) + 3000 * std::sin(0.77 * time) + noise);
            ++time;
        }
    }

    // Multiplying before dividing gives exact starts: at 8000 samples, frame 1 starts at 320 and
    // frame 24 at 7680, which leaves it a full 320.
    const int16_t* Pcm(size_t frame) const { return &pcm[frame * pcm.size() / kFrames]; }
    int16_t* Decoded(size_t frame) { return &decoded[frame * decoded.size() / kFrames]; }
    uint8_t* Frame(size_t frame) { return &frames[frame * frames.size() / kFrames]; }

    std::vector<int16_t> pcm;
    std::vector<int16_t> decoded;
    std::vector<uint8_t> frames;
};

// The baseline: spandsp's G.726 on a second of audio.
class Spandsp {
public:
    // A new state for each pass keeps one round's adaptation out of the next; making and freeing
    // it is part of the baseline's time.
    void Encode() {
        g726_encode(NewState().get(), m_audio.Frame(0), m_audio.Pcm(0), static_cast<int>(m_audio.pcm.size()));
    }

    void Decode() {
        g726_decode(NewState().get(), m_audio.Decoded(0), m_audio.Frame(0),
                    static_cast<int>(m_audio.frames.size()));
    }

private:
    static std::unique_ptr<g726_state_t, decltype(&g726_free)> NewState() {
        return {g726_init(nullptr, kBitRate, G726_ENCODING_LINEAR, G726_PACKING_LEFT), g726_free};
    }

    Audio m_audio{8000};
};

// The bound is on the subject's time over the baseline's: 1 demands that the library be no slower,
// and 3 allows it three times as long.
void Judge(const char* what, const Work& subject, const Work& baseline, double atMost) {
    const Timings timings = Compare(subject, baseline, kRounds);
    Report({.what = what,
            .unit = "us",
            .figure = timings.subject * kMicroseconds,
            .baseline = timings.baseline * kMicroseconds,
            .atMost = atMost});
}

template <typename Call>
void EachFrame(Call call) {
    for (size_t frame = 0; frame < kFrames; ++frame)
        Require(call(frame), "coding a frame");
}

const Benchmark kG726("g726", [] {
    Audio audio(8000);
    Spandsp spandsp;
    ZAFO_CODEC encoder = nullptr;
    ZAFO_CODEC decoder = nullptr;
    ZAFO_DVR_InitG726Encoder(&encoder);
    ZAFO_DVR_InitG726Decoder(&decoder);
    const auto encode = [&](size_t i) {
        // The last argument is true only for frame 0, the start of each pass over the second.
        return ZAFO_DVR_EncodeG726Frame(encoder, audio.Pcm(i), audio.Frame(i), i == 0);
    };
    const auto decode = [&](size_t i) {
        return ZAFO_DVR_DecodeG726Frame(decoder, audio.Frame(i), audio.Decoded(i), i == 0);
    };
    Judge(
        "encoding 1 s of G.726, against spandsp", [&] { EachFrame(encode); }, [&] { spandsp.Encode(); }, 1);
    // Both sides decode what the encoding rounds above left in their buffers.
    Judge(
        "decoding 1 s of G.726, against spandsp", [&] { EachFrame(decode); }, [&] { spandsp.Decode(); }, 1);
    ZAFO_DVR_ReleaseG726Encoder(encoder);
    ZAFO_DVR_ReleaseG726Decoder(decoder);
});

const Benchmark kG722("g722", [] {
    Audio audio(16000);
    Spandsp spandsp;
    const ZAFO_CODEC encoder = ZAFO_DVR_InitG722Encoder();
    const ZAFO_CODEC decoder = ZAFO_DVR_InitG722Decoder(kBitRate);
    const auto bothWays = [&](size_t i) {
        // The frame just encoded is decoded at once, and a failed encode skips the decode and
        // fails the frame.
        return ZAFO_DVR_EncodeG722Frame(encoder, audio.Pcm(i), audio.Frame(i)) &&
               ZAFO_DVR_DecodeG722Frame(decoder, audio.Frame(i), audio.Decoded(i));
    };
    const auto baseline = [&] {
        spandsp.Encode();
        spandsp.Decode();
    };
    Judge(
        "G.722.1 both ways, against spandsp's G.726", [&] { EachFrame(bothWays); }, baseline, 3);
    ZAFO_DVR_ReleaseG722Encoder(encoder);
    ZAFO_DVR_ReleaseG722Decoder(decoder);
});

}  // namespace
}  // namespace quorvex::bench
