// The ability records of decoders and video platforms. They only ever travel from the device.
#pragma once

#include <quorvex/decoder_ability.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertDecoderAbility210(OnWire<17304> wire, ZAFO_DVR_DECODER_ABILITY210& platform);
void ConvertDecoderAbility230(OnWire<25144> wire, ZAFO_DVR_VIDEO_PLATFORM_ABILITY& platform);
// From the older answer, which has 80 slots and doesn't number them.
void ConvertDecoderAbility230Old(OnWire<16667> wire, ZAFO_DVR_VIDEO_PLATFORM_ABILITY& platform);
void ConvertDecoderAbility260(OnWire<1184> wire, ZAFO_DVR_DECODER_ABILITY& decoder);

}  // namespace quorvex
