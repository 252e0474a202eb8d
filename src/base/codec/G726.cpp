// The arithmetic and the names of the variables are those of the recommendation. Signs are masks
// rather than conditions, because they are random and a processor would mispredict half of them.
#include "base/codec/G726.h"

#include <algorithm>
#include <cstdlib>

#include "base/codec/BitStream.h"
#include "base/codec/Pcm.h"

namespace quorvex {

// The tables are indexed by a code's magnitude.
struct G726Rate {
    // Bits per code, the sign bit included, so a rate has 2^(codeBits - 1) magnitudes and the rest
    // of each table stays zero.
    int codeBits;
    // Right shift that gives the part of a zero coefficient lost with each sample: 8 takes 1/256,
    // 9 takes 1/512.
    int zeroLeak;
    // Base-2 logarithms with 7 fraction bits, relative to the scale. An entry of -2048 stays
    // negative even after the greatest scale adds 5120 / 4 = 1280, so it decodes to a magnitude of
    // 0.
    int16_t dqln[16];
    int16_t w[16];
    int16_t f[16];
};

namespace {

using ShortFloat = G726State::ShortFloat;

constexpr G726Rate kRates[] = {
    {.codeBits = 2, .zeroLeak = 8, .dqln = {116, 365}, .w = {-22, 439}, .f = {0, 7}},
    {.codeBits = 3,
     .zeroLeak = 8,
     .dqln = {-2048, 135, 273, 373},
     .w = {-4, 30, 137, 582},
     .f = {0, 1, 2, 7}},
    {.codeBits = 4,
     .zeroLeak = 8,
     .dqln = {-2048, 4, 135, 213, 273, 323, 373, 425},
     .w = {-12, 18, 41, 64, 112, 198, 355, 1122},
     .f = {0, 0, 0, 1, 1, 1, 3, 7}},
    {.codeBits = 5,
     .zeroLeak = 9,
     .dqln = {-2048, -66, 28, 104, 169, 224, 274, 318, 358, 395, 429, 459, 488, 514, 539, 566},
     .w = {14, 14, 24, 39, 40, 41, 58, 100, 141, 179, 219, 280, 358, 440, 529, 696},
     .f = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 6}},
};
constexpr const G726Rate& kEncoderRate = kRates[0];
constexpr int kEncoderDecisionLevel = 261;

constexpr int kSampleRate = 8000;
constexpr int kLeastScale = 544;
constexpr int kGreatestScale = 5120;
constexpr int kIdleScale = 1536;
constexpr int kA2Limit = 12288;
constexpr int kPoleSumLimit = 15360;
constexpr int kToneThreshold = -11776;

// What is known of a sample before its code.
struct Prediction {
    int se;   // signal estimate
    int sez;  // its part from the zero coefficients
    int y;    // quantizer scale
};

size_t FrameBytesAt(const G726Rate& rate) {
    return kG726FrameSamples * rate.codeBits / 8;
}

int Wrap16(int value) {
    return static_cast<int16_t>(value);
}

// Gives 0 or -1, the mask that WithSign and the sign fields expect; zero counts as positive.
int SignOf(int value) {
    return value >> 31;
}

// Negates when sign is -1: (5 ^ -1) + 1 = -6 + 1 = -5. The value may itself be negative.
int WithSign(int magnitude, int sign) {
    return (magnitude ^ sign) - sign;
}

// The value is mantissa * 2^exponent / 64 with a mantissa of 32 to 63. For 5, 2 * 5 + 1 = 11 has
// four digits, so the exponent is 3 and the mantissa 320 >> 3 = 40. Zero becomes exponent 0 with
// mantissa 32.
inline ShortFloat ToShortFloat(int magnitude, int sign) {
    const int exponent = BitCount(2 * magnitude + 1) - 1;
    // NOLINTNEXTLINE(clang-analyzer-core.BitwiseShift): an odd number has a digit, so exponent >= 0
    return {exponent, (magnitude << 6 >> exponent) | 32, sign};
}

// The histories need filling because a short float of zero has mantissa 32, not 0. The fields not
// named here become zero.
void Reset(G726State& state) {
    state = {.yu = kLeastScale, .yl = kLeastScale << 6};
    state.sr.fill(ToShortFloat(0, 0));
    state.dq.fill(ToShortFloat(0, 0));
}

// A coefficient of 16384 stands for 1, and the product comes out doubled, which Predict halves
// again. With a history of 1000 the mantissas are 32 and 62: (1984 + 48) >> 4 = 127, then 127 <<
// 23 >> 19 = 2032.
inline int Multiply(int coefficient, const ShortFloat& history) {
    const ShortFloat factor = ToShortFloat(std::abs(coefficient >> 2) & 8191, SignOf(coefficient));
    const int64_t mantissa = (factor.mantissa * history.mantissa + 48) >> 4;
    // The exponents can add up to 28 on top of an 8-bit mantissa, more than an int holds, hence
    // the 64 bits.
    const auto magnitude = static_cast<int>(mantissa << (factor.exponent + history.exponent) >> 19 & 32767);
    return WithSign(magnitude, factor.sign ^ history.sign);
}

Prediction Predict(const G726State& state) {
    int zeros = 0;
    for (size_t i = 0; i < state.b.size(); ++i)
        zeros += Multiply(state.b[i], state.dq[i]);
    const int poles = Multiply(state.a[0], state.sr[0]) + Multiply(state.a[1], state.sr[1]);
    const int locked = state.yl >> 6;
    // The scale moves from the locked to the unlocked factor as ap grows: 128 gives the midpoint,
    // and 256 or more gives yu alone. The division truncates towards zero, which a shift would not
    // do for a negative gap.
    return {.se = Wrap16(zeros + poles) >> 1,
            .sez = Wrap16(zeros) >> 1,
            .y = locked + (state.yu - locked) * std::min(state.ap >> 2, 64) / 64};
}

// Compares logarithms, so that dividing by the scale is a subtraction. A difference of 100 has
// exponent 6 and fraction 200 & 127 = 72, thus 840; at y = 544 that leaves 840 - 136 = 704, which
// is level 1. A negative difference inverts the code's bits: levels 0 and 1 become codes 3 and 2.
uint32_t Quantize(int difference, int y) {
    const int magnitude = std::abs(difference);
    const int exponent = BitCount(magnitude | 1) - 1;
    const int logarithm = 128 * exponent + (magnitude << 7 >> exponent & 127);
    const int level = logarithm - (y >> 2) >= kEncoderDecisionLevel;
    return (level ^ SignOf(difference)) & LowBits(kEncoderRate.codeBits);
}

void UpdatePoles(G726State& state, int partialSignal) {
    auto& [a1, a2] = state.a;
    const int sign = SignOf(partialSignal);
    int gain1 = 0;
    int gain2 = 0;
    // A partial signal of exactly zero gives no gain, so the coefficients merely leak.
    if (partialSignal != 0) {
        const int change1 = sign ^ state.pk[0];
        const int change2 = sign ^ state.pk[1];
        gain1 = WithSign(192, change1);
        // Uses a1 as it was before this sample, so it has to precede the assignment to a1 below.
        gain2 = (WithSign(16384, change2) - WithSign(4 * std::clamp(a1, -8191, 8191), change1)) >> 7;
    }
    a2 = std::clamp(a2 - (a2 >> 7) + gain2, -kA2Limit, kA2Limit);
    // The bounds depend on the new a2, so a2 is updated first: at a2 = 12288, a1 must stay within
    // 3072 of zero.
    a1 = std::clamp(a1 - (a1 >> 8) + gain1, a2 - kPoleSumLimit, kPoleSumLimit - a2);
    state.td = a2 < kToneThreshold;
    state.pk = {sign, state.pk[0]};
}

// A coefficient grows when the new difference and the old one at its delay have the same sign, and
// shrinks otherwise. A magnitude of 0 leaves just the leak.
void UpdateZeros(G726State& state, int magnitude, int sign, int leak) {
    const int step = magnitude == 0 ? 0 : 128;
    ShortFloat newer = ToShortFloat(magnitude, sign);
    for (size_t i = 0; i < state.b.size(); ++i) {
        state.b[i] = Wrap16(state.b[i] - (state.b[i] >> leak) + WithSign(step, sign ^ state.dq[i].sign));
        // Runs after the coefficient has used the old entry. The swap puts the newer difference in
        // and carries the old one to the next slot; the oldest drops out at the end.
        std::swap(newer, state.dq[i]);
    }
}

void UpdateScaleAndSpeed(G726State& state, int y, int w, int f) {
    state.yu = std::clamp(y + ((32 * w - y) >> 5), kLeastScale, kGreatestScale);
    // yl has 6 more fraction bits than yu and follows it slowly. At yu = 544 and yl = 34816 the
    // two terms cancel, and yl stays put.
    state.yl += state.yu + (-state.yl >> 6);
    state.dms += (512 * f - state.dms) >> 5;
    state.dml += (2048 * f - state.dml) >> 7;
    // dml has four times the scale of dms, hence the factor. Steady means that the averages differ
    // by less than an eighth of the long one; ap then falls towards 0, and otherwise rises towards
    // 512.
    const bool steady = y >= kIdleScale && !state.td && std::abs(4 * state.dms - state.dml) < state.dml >> 3;
    state.ap += ((steady ? 0 : 512) - state.ap) >> 4;
}

// Whether a difference this large ends a tone.
bool IsTransition(const G726State& state, int magnitude) {
    if (!state.td) return false;
    const int exponent = state.yl >> 15;
    const int threshold = exponent > 9 ? 31744 : (32 + (state.yl >> 10 & 31)) << exponent;
    // The limit is three quarters of the threshold. With yl = 34816 the threshold is (32 + 2) << 1
    // = 68, so a magnitude above 51 is a transition.
    return magnitude > (threshold + (threshold >> 1)) >> 1;
}

// Adapts the state to a code, and returns the reconstructed signal.
int Reconstruct(G726State& state, const G726Rate& rate, const Prediction& prediction, uint32_t code) {
    // NOLINTNEXTLINE(clang-analyzer-core.BitwiseShift): every rate has two bits or more
    const int sign = -static_cast<int>(code >> (rate.codeBits - 1));
    const size_t level = (code ^ sign) & LowBits(rate.codeBits);
    const int logarithm = rate.dqln[level] + (prediction.y >> 2);
    // Undoes the logarithm: 840 gives (128 + 72) << 6 >> 7 = 100.
    const int magnitude = logarithm < 0 ? 0 : (128 + (logarithm & 127)) << (logarithm >> 7) >> 7;
    const int difference = WithSign(magnitude, sign);
    const int signal = Wrap16(prediction.se + difference);
    // Needs td and yl as the previous sample left them, so it comes before the updates.
    const bool transition = IsTransition(state, magnitude);

    UpdatePoles(state, Wrap16(prediction.sez + difference));
    UpdateZeros(state, magnitude, sign, rate.zeroLeak);
    state.sr = {ToShortFloat(std::abs(signal) & 32767, SignOf(signal)), state.sr[0]};
    UpdateScaleAndSpeed(state, prediction.y, rate.w[level], rate.f[level]);
    // Comes last to override what the updates have just adapted. Setting ap to 256 makes the next
    // scale follow yu entirely.
    if (transition) {
        state.a = {};
        state.b = {};
        state.td = false;
        state.ap = 256;
    }
    return signal;
}

}  // namespace

bool G726Encoder::Encode(Bytes pcm, MutableBytes frame, bool reset) {
    if (pcm.size() < kG726FrameSamples * kSampleBytes || frame.size() < FrameBytesAt(kEncoderRate))
        return false;
    if (reset) Reset(m_state);
    BitWriter codes(frame);
    for (size_t i = 0; i < kG726FrameSamples; ++i) {
        const Prediction prediction = Predict(m_state);
        const uint32_t code = Quantize((SampleAt(pcm, i) >> 2) - prediction.se, prediction.y);
        // Runs the decoder's own step on the code, so that both ends adapt alike. The encoder has
        // no use for the signal returned.
        Reconstruct(m_state, kEncoderRate, prediction, code);
        codes.Put(code, kEncoderRate.codeBits);
    }
    return true;
}

std::optional<G726Decoder> G726Decoder::Create(int bitRate) {
    for (const G726Rate& rate : kRates) {
        // Bits per code times samples per second: 4 * 8000 = 32000. The decoder keeps a pointer to
        // the entry, which lasts as long as the program.
        if (rate.codeBits * kSampleRate == bitRate) return G726Decoder(rate);
    }
    return std::nullopt;
}

size_t G726Decoder::FrameBytes() const {
    return FrameBytesAt(*m_rate);
}

bool G726Decoder::Decode(Bytes frame, MutableBytes pcm, bool reset) {
    if (frame.size() < FrameBytes() || pcm.size() < kG726FrameSamples * kSampleBytes) return false;
    if (reset) Reset(m_state);
    BitReader codes(frame);
    for (size_t i = 0; i < kG726FrameSamples; ++i) {
        SetSample(pcm, i, 2 * Reconstruct(m_state, *m_rate, Predict(m_state), codes.Take(m_rate->codeBits)));
    }
    return true;
}

}  // namespace quorvex
