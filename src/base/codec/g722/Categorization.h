#pragma once

#include "base/codec/g722/Frame.h"

namespace quorvex::g722 {

// The 16 ways of giving each region a category, finest first, from which a frame's rate control
// value picks one. Encoder and decoder derive them alike from the levels.
class Categorization {
public:
    Categorization(const PerRegion& levels, int availableBits);

    PerRegion Categories(int rateControl) const;

private:
    PerRegion m_finest;
    // The region that each step of rate control makes coarser.
    std::array<size_t, kHighestRateControl> m_steps{};
};

}  // namespace quorvex::g722
