/*
 * Codes PCM frame by frame: Window() folds the previous and the new frame into a block, which is
 * scaled and transformed, and WriteFrame() turns the coefficients into levels, a rate control
 * value and vectors. Rate control works by trial: ChooseRateControl() asks RegionCoder how long
 * the vectors would be in one set of categories after another, and they are written once the
 * choice is made. The levels as sent, not as measured, steer the categories and amplitudes,
 * because the decoder has only those to go by. Frames must come in order, as m_previous carries
 * over.
 */
#include "base/codec/g722/G722Encoder.h"

#include <cstdio>
#include <cstdlib>

#include "base/codec/BitStream.h"
#include "base/codec/g722/Categorization.h"
#include "base/codec/g722/FixedPoint.h"
#include "base/codec/g722/Tables.h"
#include "base/codec/g722/Transform.h"

namespace quorvex {

using namespace g722;

namespace {

// This is -6, which is written as 1. The highest level, 24, is written as 31 and just fits the
// five bits.
constexpr int kLowestFirstLevel = 1 - kFirstLevelOffset;
// A region above this amplitude index is scaled down before it is quantized, to keep precision.
constexpr int kHighestQuantizedAmplitude = 39;
constexpr int kMiddleRateControl = 7;

// How far the frame can be scaled up without overflow in the transform.
int MagnitudeShift(const Block& windowed) {
    int peak = 0;
    int sum = 0;
    for (const int value : windowed) {
        const int magnitude = Saturate16(std::abs(value));
        peak = std::max(peak, magnitude);
        sum += magnitude;
    }
    // A peak of 1000 gives 1000 * 9587 >> 19 = 18, which has 5 binary digits, so the shift is 4
    // and the peak grows to 16000. A peak of 0 gives the full 9.
    const int shift =
        peak >= 14000 ? 0 : kLargestShift - BitCount((peak < 438 ? peak + 1 : peak) * 9587 >> 19);
    // The sum over 128 is 2.5 times the mean, so a frame whose mean is above roughly 0.4 of its
    // peak gets one bit less. This can make the shift -1.
    return peak < sum >> 7 ? shift - 1 : shift;
}

// The logarithm to base 2 of a region's energy, less 16, rounded as the recommendation does.
int EnergyExponent(std::span<const int16_t> region) {
    int64_t sum = 0;
    for (const int coefficient : region)
        sum += coefficient * coefficient;
    const int64_t energy = Saturate32(sum);
    const int digits = BitCount(static_cast<uint32_t>(energy));
    // Twenty coefficients of 110 have an energy of 242000, which has 18 digits. Scaled to 16
    // digits it is 60500, past the threshold, so the result is 3; coefficients of 100 reach only
    // 50000 and give 2. An energy of 0 gives -16.
    const int64_t leadingDigits = energy << 16 >> digits;
    return digits - 16 + (leadingDigits >= 57926 ? 1 : 0);
}

// The regions' levels, raised where a difference between neighbours would have no code.
PerRegion MeasureLevels(const Block& coefficients, int shift) {
    PerRegion levels;
    for (size_t region = 0; region < kRegions; ++region) {
        const auto values = std::span(coefficients).subspan(region * kRegionSize, kRegionSize);
        // One bit of shift multiplies the energy by four, which is two levels, so the scaling is
        // taken out here. Exponent 2 at shift 4 gives 2 + 11 - 8 = 5.
        levels[region] = EnergyExponent(values) + 11 - 2 * shift;
    }
    // Runs from the last region down so that a raise carries on: a level of 20 lifts the three
    // before it to at least 9, -2 and -13.
    for (size_t region = kRegions - 1; region > 0; --region) {
        levels[region - 1] = std::max(levels[region - 1], levels[region] - kHighestDifference);
    }
    levels[0] = std::clamp(levels[0], kLowestFirstLevel, kHighestLevel);
    // Runs upwards, so that each level is held against the final value of the one before. Every
    // difference then lies between -12 and 11, which makes the symbols 0 to 23.
    for (size_t region = 1; region < kRegions; ++region) {
        const int limited = std::clamp(levels[region], kLowestLevel, kHighestLevel);
        levels[region] = std::max(limited, levels[region - 1] + kLowestDifference);
    }
    return levels;
}

void WriteSymbol(BitWriter& bits, const Codebook& codebook, size_t symbol) {
    bits.Put(codebook.values[symbol], codebook.lengths[symbol]);
}

void WriteLevels(BitWriter& bits, const PerRegion& levels) {
    bits.Put(levels[0] + kFirstLevelOffset, kFirstLevelBits);
    for (size_t region = 1; region < kRegions; ++region) {
        WriteSymbol(bits, kEnvelopeCodebooks[region - 1],
                    levels[region] - levels[region - 1] - kLowestDifference);
    }
}

// Quantizes the regions of one frame, in whichever categories rate control tries.
class RegionCoder {
public:
    RegionCoder(const Block& coefficients, const PerRegion& levels, int shift) {
        for (size_t region = 0; region < kRegions; ++region) {
            // The coefficients are still scaled, so the shift goes back in, as it does in the
            // decoder's index.
            const int amplitude = levels[region] + kAmplitudeOffset + 2 * shift;
            // Two index steps are worth one bit of amplitude: index 43 becomes 39, and the
            // coefficients are shifted right by 2.
            const int excess = std::max((amplitude - kHighestQuantizedAmplitude) >> 1, 0);
            m_amplitudeReciprocals[region] = kAmplitudeReciprocals[amplitude - 2 * excess];
            for (size_t i = 0; i < kRegionSize; ++i) {
                m_coefficients[region][i] = coefficients[region * kRegionSize + i] >> excess;
            }
        }
    }

    int Length(const PerRegion& categories) {
        int total = 0;
        for (size_t region = 0; region < kRegions; ++region) {
            // The search may ask for the same category of a region several times, so its length is
            // worked out once and kept.
            std::optional<int>& length = m_lengths[region][categories[region]];
            if (!length) {
                // A writer without room still counts what is put into it, so its shortfall is the
                // length.
                BitWriter nowhere({});
                Write(nowhere, region, categories[region]);
                length = -nowhere.Remaining();
            }
            total += *length;
        }
        return total;
    }

    void Write(BitWriter& bits, size_t region, int category) const {
        if (category == kSilentCategory) return;
        const Quantizer& quantizer = kQuantizers[category];
        // Folds the divisions by the amplitude and by the quantizer's step into one factor; the
        // 4096 rounds it to the nearest.
        const int gain = (quantizer.stepReciprocal * m_amplitudeReciprocals[region] + 4096) >> 13;
        for (size_t start = 0; start < kRegionSize; start += quantizer.vectorSize) {
            WriteVector(bits, std::span(m_coefficients[region]).subspan(start, quantizer.vectorSize),
                        quantizer, gain);
        }
    }

private:
    static void WriteVector(BitWriter& bits, std::span<const int> vector, const Quantizer& quantizer,
                            int64_t gain) {
        size_t symbol = 0;
        uint32_t signs = 0;
        int signCount = 0;
        for (const int value : vector) {
            const auto steps = static_cast<int>((std::abs(value) * gain + quantizer.roundingOffset) >> 15);
            // The first coefficient is the highest digit, as ReadVector() expects. Steps 2 and 3
            // in base 14 give symbol 31, and if the first value is positive and the second
            // negative, the sign bits are 10.
            symbol = symbol * (quantizer.largestMagnitude + 1) + std::min(steps, quantizer.largestMagnitude);
            if (steps == 0) continue;
            signs = signs << 1 | (value > 0 ? 1 : 0);
            ++signCount;
        }
        WriteSymbol(bits, quantizer.codebook, symbol);
        bits.Put(signs, signCount);
    }

    int m_coefficients[kRegions][kRegionSize];
    PerRegion m_amplitudeReciprocals;
    std::optional<int> m_lengths[kRegions][kSilentCategory + 1];
};

// The finest categories that fit, searching from the middle. Even the coarsest may not.
int ChooseRateControl(RegionCoder& coder, const Categorization& categorization, int availableBits) {
    int rateControl = kMiddleRateControl;
    const auto length = [&] { return coder.Length(categorization.Categories(rateControl)); };
    // With 450 bits available and lengths of 400, 430 and 470 at values 7, 6 and 5, this loop goes
    // down to 5 and the next one returns to 6. An exact fit stops both.
    while (rateControl > 0 && length() < availableBits)
        --rateControl;
    while (rateControl < kHighestRateControl && length() > availableBits)
        ++rateControl;
    return rateControl;
}

void WriteFrame(BitWriter bits, const Block& coefficients, int shift) {
    const PerRegion levels = MeasureLevels(coefficients, shift);
    WriteLevels(bits, levels);

    // The rate control value is written only after the search, so its bits are set aside here. The
    // decoder derives its categories from the same count.
    const int availableBits = bits.Remaining() - kRateControlBits;
    const Categorization categorization(levels, availableBits);
    RegionCoder coder(coefficients, levels, shift);
    const int rateControl = ChooseRateControl(coder, categorization, availableBits);
    bits.Put(rateControl, kRateControlBits);

    const PerRegion categories = categorization.Categories(rateControl);
    for (size_t region = 0; region < kRegions; ++region)
        coder.Write(bits, region, categories[region]);
    // Does nothing when the vectors have filled or overrun the frame.
    while (bits.Remaining() > 0)
        bits.Put(1, 1);
}

}  // namespace

std::optional<G722Encoder> G722Encoder::Create(int bitRate) {
    const std::optional<size_t> frameBytes = FrameBytesAt(bitRate);
    if (!frameBytes) return std::nullopt;
    return G722Encoder(*frameBytes);
}

std::optional<size_t> G722Encoder::Encode(Bytes pcm, MutableBytes frames) {
    // Empty input passes this check and returns 0, with m_previous unchanged.
    if (pcm.size() % kFramePcmBytes != 0) {
        std::printf("input pcm data size (%d) is not allign by audio frame (640 bytes)! \n",
                    static_cast<int>(pcm.size()));
        return std::nullopt;
    }
    const size_t count = pcm.size() / kFramePcmBytes;
    if (frames.size() < count * m_frameBytes) return std::nullopt;
    for (size_t i = 0; i < count; ++i) {
        EncodeFrame(pcm.subspan(i * kFramePcmBytes), frames.subspan(i * m_frameBytes));
    }
    return count * m_frameBytes;
}

// Folds the previous frame into the first half of a block and the new one into the second.
Block G722Encoder::Window(Bytes pcm) {
    Block current;
    for (size_t i = 0; i < kFrameSamples; ++i)
        current[i] = SampleAt(pcm, i);

    const Block& window = kAnalysis.window;
    Block windowed;
    // The first half depends on m_previous alone, which is all zeros before the first frame, and
    // the second on the new samples alone.
    for (size_t i = 0; i < kHalfFrame; ++i) {
        const size_t below = kHalfFrame - 1 - i;
        const size_t above = kHalfFrame + i;
        const size_t mirror = kFrameSamples - 1 - i;
        windowed[i] = Accumulator()
                          .Add(window[below], m_previous[below])
                          .Add(window[above], m_previous[above])
                          .Round(0);
        windowed[above] =
            Accumulator().Add(window[mirror], current[i]).Add(-window[i], current[mirror]).Round(0);
    }
    m_previous = current;
    return windowed;
}

void G722Encoder::EncodeFrame(Bytes pcm, MutableBytes frame) {
    Block block = Window(pcm);
    // Measured after windowing, because the windowed block is what gets transformed. WriteFrame()
    // needs the same shift to take the scaling out of the levels.
    const int shift = MagnitudeShift(block);
    for (int16_t& value : block)
        value = Scale(value, shift);
    AnalysisTransform(block);

    uint8_t storage[kLargestFrameBytes] = {};
    const MutableBytes bits(storage, m_frameBytes);
    WriteFrame(BitWriter(bits), block, shift);
    CopySwappingBytes(frame, bits);
}

}  // namespace quorvex
