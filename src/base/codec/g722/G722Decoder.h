#pragma once

#include "base/codec/g722/Frame.h"

namespace quorvex {

// ITU-T G.722.1. One decoder serves one stream; its output lags the encoder's input by a frame.
class G722Decoder {
public:
    // 16000, 24000 or 32000 bits a second.
    static std::optional<G722Decoder> Create(int bitRate);

    // Decodes the whole frames in the input, ignoring a remainder, and returns the bytes written.
    // A damaged frame is concealed. Fails, with nothing done, when the output is too short.
    std::optional<size_t> Decode(Bytes frames, MutableBytes pcm);

private:
    struct Spectrum {
        g722::Block coefficients;
        int shift;
    };

    explicit G722Decoder(size_t frameBytes) : m_frameBytes(frameBytes) {}

    std::optional<Spectrum> ReadFrame(Bytes frame);
    void FillWithNoise(std::span<int16_t> region, int category, int amplitude);
    int DrawNoise();
    void Synthesize(Spectrum spectrum, MutableBytes pcm);

    size_t m_frameBytes;
    // Stands in for a damaged frame, once.
    Spectrum m_lastGood{};
    std::array<int16_t, g722::kHalfFrame> m_overlap{};
    std::array<int16_t, 4> m_noiseSeeds{1, 1, 1, 1};
};

}  // namespace quorvex
