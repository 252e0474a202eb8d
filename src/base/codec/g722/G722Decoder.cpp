/*
 * Turns coded frames into PCM samples: ReadFrame() takes the levels, the rate control value and
 * the vectors from the bits, and Synthesize() transforms the spectrum and overlaps it with the
 * tail of the block before. The order of reading is fixed, since the levels and the number of bits
 * left decide the categories, and those decide which code tree reads a region. A frame that fails
 * its checks is replaced by the spectrum in m_lastGood. That spectrum, the overlap and the noise
 * seeds carry over between frames, so a stream has to be decoded in order.
 */
#include "base/codec/g722/G722Decoder.h"

#include "base/codec/BitStream.h"
#include "base/codec/g722/Categorization.h"
#include "base/codec/g722/FixedPoint.h"
#include "base/codec/g722/Tables.h"
#include "base/codec/g722/Transform.h"

namespace quorvex {

using namespace g722;

namespace {

// By category: the coarse ones have their zeros filled with noise.
constexpr int kNoiseGains[kSilentCategory + 1] = {0, 0, 0, 0, 0, 5793, 8192, 23170};
constexpr size_t kCoefficientsPerDraw = kRegionSize / 2;
// Clears the two lowest bits of an output sample, so that 1003 becomes 1000.
constexpr int kOutputMask = ~3;

// A codebook turned round for reading.
class CodeTree {
public:
    void Build(const Codebook& codebook) {
        // Node 0 is the root and never a child, so a zero entry means that no branch exists yet.
        // Codeword 101 makes nodes for its first two bits, and its last bit stores the symbol's
        // complement. Even symbol 0 is then negative (-1) and can't be mistaken for a node.
        int16_t nodeCount = 1;
        // Backwards, so that the first symbol with a codeword is the one that keeps it.
        for (size_t symbol = codebook.values.size(); symbol-- > 0;) {
            const unsigned value = codebook.values[symbol];
            int16_t node = 0;
            for (int bit = codebook.lengths[symbol] - 1; bit > 0; --bit) {
                int16_t& child = m_children[node][value >> bit & 1];
                if (child == 0) child = nodeCount++;
                node = child;
            }
            m_children[node][value & 1] = static_cast<int16_t>(~symbol);
        }
    }

    // Nothing when the frame ends inside the codeword.
    std::optional<int> Read(BitReader& bits) const {
        for (int node = 0; bits.Remaining() > 0;) {
            node = m_children[node][bits.Take(1)];
            if (node < 0) return ~node;
        }
        return std::nullopt;
    }

private:
    // Another node, or the complement of a symbol.
    int16_t m_children[kMostCodewords][2] = {};
};

struct CodeTrees {
    CodeTrees() {
        for (size_t i = 0; i < envelope.size(); ++i)
            envelope[i].Build(kEnvelopeCodebooks[i]);
        for (size_t i = 0; i < vectors.size(); ++i)
            vectors[i].Build(kQuantizers[i].codebook);
    }

    std::array<CodeTree, kRegions - 1> envelope;
    std::array<CodeTree, kSilentCategory> vectors;
};

const CodeTrees& Trees() {
    // Built on first use and only read afterwards, so all decoders can share it.
    static const CodeTrees trees;
    return trees;
}

// The longest levels still fit into the shortest frame.
PerRegion ReadLevels(BitReader& bits) {
    PerRegion levels;
    // Five bits give -7 to 24. Each later level adds its symbol less 12 to the level before: after
    // a 3, symbol 14 gives 5. The sums may leave the permitted range, which AreInRange() finds out
    // afterwards.
    levels[0] = static_cast<int>(bits.Take(kFirstLevelBits)) - kFirstLevelOffset;
    for (size_t region = 1; region < kRegions; ++region) {
        levels[region] =
            levels[region - 1] + Trees().envelope[region - 1].Read(bits).value_or(0) + kLowestDifference;
    }
    return levels;
}

bool AreInRange(const PerRegion& levels) {
    const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end());
    return *lowest >= kLowestLevel && *highest <= kHighestLevel;
}

// How far the frame can be scaled up without overflow in the transform.
int MagnitudeShift(const PerRegion& levels) {
    const int highest = *std::max_element(levels.begin(), levels.end()) + kAmplitudeOffset;
    int sum = 0;
    for (const int level : levels)
        sum = Saturate16(sum + kAmplitudes[level + kAmplitudeOffset]);
    int halvings = 0;
    // With a highest index of 34 and a sum of 100, four halvings leave 26 and 6, so the shift is
    // 5. The result lies between -1 and 9, and the highest index plus twice the shift is at most
    // 46, which keeps ReadFrame()'s lookup inside the 64 amplitudes.
    while (halvings <= kLargestShift && (sum >> halvings >= 8 || highest - 2 * halvings > 28))
        ++halvings;
    return kLargestShift - halvings;
}

// False when the frame ends first.
bool ReadVector(BitReader& bits, int category, int amplitude, std::span<int16_t> vector) {
    std::optional<int> symbol = Trees().vectors[category].Read(bits);
    if (!symbol) return false;

    const Quantizer& quantizer = kQuantizers[category];
    const int base = quantizer.largestMagnitude + 1;
    int signCount = 0;
    // The last coefficient is the lowest digit, so the vector is filled from its end: in base 14,
    // symbol 31 becomes the magnitudes 2 and 3. Signs are counted by digit and not by value,
    // because a small amplitude can turn a magnitude into 0 while its sign bit is still in the
    // frame.
    for (size_t i = vector.size(); i-- > 0; *symbol /= base) {
        const int magnitude = *symbol % base;
        if (magnitude != 0) ++signCount;
        vector[i] = static_cast<int16_t>(amplitude * quantizer.reconstructionPoints[magnitude] >> 12);
    }
    // The magnitudes stored so far stay behind without signs, and ReadFrame() then covers the
    // whole region with noise.
    if (bits.Remaining() < signCount) return false;

    // A magnitude that came out as zero leaves its sign bit to the next, as in the recommendation.
    const uint32_t signs = bits.Take(signCount);
    for (int16_t& value : vector) {
        // NOLINTNEXTLINE(clang-analyzer-core.BitwiseShift): a value is not zero only where a sign was counted
        if (value != 0 && (signs >> --signCount & 1) == 0) value = static_cast<int16_t>(-value);
    }
    return true;
}

bool ReadRegion(BitReader& bits, int category, int amplitude, std::span<int16_t> region) {
    if (category == kSilentCategory) return true;
    const size_t size = kQuantizers[category].vectorSize;
    for (size_t start = 0; start < kRegionSize; start += size) {
        if (!ReadVector(bits, category, amplitude, region.subspan(start, size))) return false;
    }
    return true;
}

// An encoder fills a frame up with ones, and cuts it off only at the coarsest rate control value.
bool EndsProperly(BitReader& bits, bool exhausted, int rateControl) {
    // If a region ran out with no bits left, this is -1: the loop is skipped and only rate control
    // value 15 is accepted.
    const int left = bits.Remaining() - (exhausted ? 1 : 0);
    for (int i = 0; i < left; ++i) {
        if (bits.Take(1) == 0) return false;
    }
    return left >= 0 || rateControl == kHighestRateControl;
}

}  // namespace

std::optional<G722Decoder> G722Decoder::Create(int bitRate) {
    const std::optional<size_t> frameBytes = FrameBytesAt(bitRate);
    if (!frameBytes) return std::nullopt;
    return G722Decoder(*frameBytes);
}

std::optional<size_t> G722Decoder::Decode(Bytes frames, MutableBytes pcm) {
    const size_t count = frames.size() / m_frameBytes;
    if (pcm.size() < count * kFramePcmBytes) return std::nullopt;
    for (size_t i = 0; i < count; ++i) {
        const std::optional<Spectrum> spectrum = ReadFrame(frames.subspan(i * m_frameBytes, m_frameBytes));
        Synthesize(spectrum ? *spectrum : m_lastGood, pcm.subspan(i * kFramePcmBytes));
        // A good frame A followed by two damaged ones gives A, A and then a spectrum of zeros,
        // because the first failure clears the stored one.
        m_lastGood = spectrum.value_or(Spectrum{});
    }
    return count * kFramePcmBytes;
}

// A damaged frame is still read to its end, because that decides how often noise is drawn.
std::optional<G722Decoder::Spectrum> G722Decoder::ReadFrame(Bytes frame) {
    uint8_t storage[kLargestFrameBytes];
    CopySwappingBytes(storage, frame);
    BitReader bits(Bytes(storage, frame.size()));

    const PerRegion levels = ReadLevels(bits);
    const auto rateControl = static_cast<int>(bits.Take(kRateControlBits));
    // The bits are counted after the rate control value is taken, which matches the encoder's
    // availableBits. Another count could give other categories and put the reader out of step.
    const PerRegion categories = Categorization(levels, bits.Remaining()).Categories(rateControl);
    const bool inRange = AreInRange(levels);

    // Levels out of range could index outside kAmplitudes, so such a frame gets a shift and an
    // amplitude of 0 while its bits are read all the same.
    Spectrum spectrum{.shift = inRange ? MagnitudeShift(levels) : 0};
    bool exhausted = false;
    for (size_t region = 0; region < kRegions; ++region) {
        const int amplitude =
            inRange ? kAmplitudes[levels[region] + kAmplitudeOffset + 2 * spectrum.shift] : 0;
        const auto values = std::span(spectrum.coefficients).subspan(region * kRegionSize, kRegionSize);
        // Once a region runs out of bits, no later one is read, and it and the rest are filled as
        // silent regions.
        exhausted = exhausted || !ReadRegion(bits, categories[region], amplitude, values);
        FillWithNoise(values, exhausted ? kSilentCategory : categories[region], amplitude);
    }
    if (!inRange || !EndsProperly(bits, exhausted, rateControl)) return std::nullopt;
    return spectrum;
}

void G722Decoder::FillWithNoise(std::span<int16_t> region, int category, int amplitude) {
    if (kNoiseGains[category] == 0) return;
    // The gains are fractions of 32768: amplitude 100 in category 6 gives 100 * 8192 >> 15 = 25.
    const int size = amplitude * kNoiseGains[category] >> 15;
    int signs = 0;
    for (size_t i = 0; i < region.size(); ++i) {
        // One draw has the signs for ten coefficients, so a region costs two draws however many
        // values are skipped. A skipped value uses up no sign.
        if (i % kCoefficientsPerDraw == 0) signs = DrawNoise();
        if (region[i] != 0 && category != kSilentCategory) continue;
        region[i] = static_cast<int16_t>(signs & 1 ? size : -size);
        signs >>= 1;
    }
}

int G722Decoder::DrawNoise() {
    // Adds the newest and the oldest seed, wrapping to 16 bits. The starting seeds of 1 give 2, 3,
    // 4, 5 and then 7.
    auto value = static_cast<int16_t>(m_noiseSeeds[0] + m_noiseSeeds[3]);
    if (value < 0) ++value;
    m_noiseSeeds = {value, m_noiseSeeds[0], m_noiseSeeds[1], m_noiseSeeds[2]};
    return value;
}

void G722Decoder::Synthesize(Spectrum spectrum, MutableBytes pcm) {
    Block& block = spectrum.coefficients;
    SynthesisTransform(block);
    for (int16_t& value : block)
        value = Scale(value, -spectrum.shift);

    const Block& window = kSynthesis.window;
    // Each pass makes one sample of the first half and one of the second. The overlap is read from
    // both ends, so it can be replaced only after the loop.
    for (size_t i = 0; i < kHalfFrame; ++i) {
        const size_t below = kHalfFrame - 1 - i;
        const size_t above = kHalfFrame + i;
        const size_t mirror = kFrameSamples - 1 - i;
        const int early =
            Accumulator().Add(window[i], block[below]).Add(window[mirror], m_overlap[i]).Round(2);
        const int late =
            Accumulator().Add(window[above], block[i]).Add(-window[below], m_overlap[below]).Round(2);
        SetSample(pcm, i, early & kOutputMask);
        SetSample(pcm, above, late & kOutputMask);
    }
    std::copy(block.begin() + kHalfFrame, block.end(), m_overlap.begin());
}

}  // namespace quorvex
