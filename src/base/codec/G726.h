// ITU-T G.726 ADPCM with a linear interface: 8 kHz, in frames of 320 samples.
#pragma once

#include <array>
#include <optional>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

inline constexpr size_t kG726FrameSamples = 320;

struct G726Rate;

// What encoder and decoder both keep, under the recommendation's names. A new state is all zero,
// which is not the reset state: the first frame of a stream must reset it.
struct G726State {
    struct ShortFloat {
        int exponent;
        int mantissa;
        int sign;  // 0, or -1 when negative. A zero can be negative.
    };

    int yu, yl;                    // unlocked and locked scale factor
    int dms, dml;                  // short- and long-term average of the code's magnitude
    int ap;                        // speed control
    std::array<int, 2> a;          // pole coefficients
    std::array<int, 6> b;          // zero coefficients
    std::array<ShortFloat, 2> sr;  // the last reconstructed signals, newest first
    std::array<ShortFloat, 6> dq;  // the last quantized differences
    std::array<int, 2> pk;         // the signs of the last partial signals
    bool td;                       // a tone was detected
};

// 16 kbit/s only.
class G726Encoder {
public:
    // Codes one frame; false, with nothing done, when a buffer is shorter than that.
    bool Encode(Bytes pcm, MutableBytes frame, bool reset);

private:
    G726State m_state{};
};

class G726Decoder {
public:
    // 16000, 24000, 32000 or 40000 bits a second.
    static std::optional<G726Decoder> Create(int bitRate);

    size_t FrameBytes() const;

    // Decodes one frame, at half the level of the encoder's input; false, with nothing done, when a
    // buffer is shorter than that.
    bool Decode(Bytes frame, MutableBytes pcm, bool reset);

private:
    explicit G726Decoder(const G726Rate& rate) : m_rate(&rate) {}

    const G726Rate* m_rate;
    G726State m_state{};
};

}  // namespace quorvex
