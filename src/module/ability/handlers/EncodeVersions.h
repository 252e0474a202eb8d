// Between the two layouts of AudioVideoCompressInfo. Version 1.0 has one audio description for the
// device and rates for each stream; 2.0 has audio for each channel and rates for each resolution.
#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

// In place, below the root: audio first, then the first video channel.
void ConvertAudioV10ToV20(XmlCursor root);
// False, with the work half done, when the result is bound to exceed the output.
bool ConvertVideoV10ToV20(XmlCursor root, size_t outputSize);

// Each appends the older form of a part, if there is one, to the root of another document.
void ConvertAudioV20ToV10(XmlCursor audioCompressInfo, XmlCursor targetRoot);
void ConvertVideoV20ToV10(XmlCursor videoCompressInfo, XmlCursor targetRoot, uint32_t deviceResult);

}  // namespace quorvex
