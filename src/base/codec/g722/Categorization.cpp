#include "base/codec/g722/Categorization.h"

#include <algorithm>
#include <climits>

namespace quorvex::g722 {
namespace {

constexpr int kExpectedBits[kSilentCategory + 1] = {52, 47, 43, 37, 29, 22, 16, 0};
// Bits beyond this many count for 5/8, since finer categories need more than is expected of them.
constexpr int kFullyCountedBits = 320;
constexpr int kBudgetMargin = 32;
constexpr int kOffsetRange = 32;

int Cost(const PerRegion& categories) {
    int bits = 0;
    for (const int category : categories)
        bits += kExpectedBits[category];
    return bits;
}

PerRegion CategoriesAt(int offset, const PerRegion& levels) {
    PerRegion categories;
    for (size_t region = 0; region < kRegions; ++region) {
        categories[region] = std::clamp((offset - levels[region]) >> 1, 0, kSilentCategory);
    }
    return categories;
}

int FindOffset(const PerRegion& levels, int budget) {
    int offset = -kOffsetRange;
    for (int step = kOffsetRange; step > 0; step /= 2) {
        if (Cost(CategoriesAt(offset + step, levels)) >= budget - kBudgetMargin) offset += step;
    }
    return offset;
}

// Refines the region with the most quantization noise, the lowest on a tie, and returns it.
size_t Refine(PerRegion& categories, const PerRegion& levels) {
    size_t chosen = 0;
    int most = INT_MIN;
    for (size_t region = 0; region < kRegions; ++region) {
        const int noise = levels[region] + 2 * categories[region];
        if (categories[region] == 0 || noise <= most) continue;
        chosen = region;
        most = noise;
    }
    categories[chosen] = std::max(categories[chosen] - 1, 0);
    return chosen;
}

// Coarsens the region with the least quantization noise, the highest on a tie, and returns it.
// The levels of a damaged frame can leave none to choose.
size_t Coarsen(PerRegion& categories, const PerRegion& levels) {
    size_t chosen = 0;
    int least = INT_MAX;
    for (size_t region = 0; region < kRegions; ++region) {
        const int noise = levels[region] + 2 * categories[region];
        if (categories[region] == kSilentCategory || noise > least) continue;
        chosen = region;
        least = noise;
    }
    categories[chosen] = std::min(categories[chosen] + 1, kSilentCategory);
    return chosen;
}

}  // namespace

Categorization::Categorization(const PerRegion& levels, int availableBits) {
    const int excess = std::max(availableBits - kFullyCountedBits, 0);
    const int budget = availableBits - excess + excess * 5 / 8;
    m_finest = CategoriesAt(FindOffset(levels, budget), levels);
    PerRegion coarsest = m_finest;
    for (auto end = m_steps.begin(); end != m_steps.end(); ++end) {
        if (Cost(m_finest) + Cost(coarsest) <= 2 * budget) {
            std::copy_backward(m_steps.begin(), end, end + 1);
            m_steps.front() = Refine(m_finest, levels);
        } else {
            *end = Coarsen(coarsest, levels);
        }
    }
}

PerRegion Categorization::Categories(int rateControl) const {
    PerRegion categories = m_finest;
    for (const size_t region : std::span(m_steps).first(rateControl)) {
        categories[region] = std::min(categories[region] + 1, kSilentCategory);
    }
    return categories;
}

}  // namespace quorvex::g722
