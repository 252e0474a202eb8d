// The 320-point type-IV cosine transform, in place.
#pragma once

#include "base/codec/g722/Frame.h"

namespace quorvex::g722 {

void AnalysisTransform(Block& block);
void SynthesisTransform(Block& block);

}  // namespace quorvex::g722
