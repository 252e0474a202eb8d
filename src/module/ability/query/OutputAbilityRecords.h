// What decoders say about their outputs, and the newer records rebuilt from an older device's answer.
#pragma once

#include <quorvex/decoder_ability.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertDecoderAbility200(OnWire<196> wire, ZAFO_DVR_DECODER_ABILITY200& ability);
void ConvertDecoderAbility211(OnWire<46> wire, ZAFO_DVR_DECODER_ABILITY211& ability);
void ConvertDecoderAbility220(OnWire<552> wire, ZAFO_DVR_DECODER_ABILITY220& ability);
void ConvertDecoderAbility240(OnWire<868> wire, ZAFO_DVR_DECODER_ABILITY240& ability);
void ConvertDecoderAbility270(OnWire<4032> wire, ZAFO_DVR_INTERFACE_ABILITY& ability);
void ConvertAbility271(OnWire<5352> wire, ZAFO_DVR_INTERFACE_ABILITY271& ability);

// From the answers to 0x200 and to 0x220.
void ConvertDecoderAbility260Old(OnWire<196> wire, ZAFO_DVR_DECODER_ABILITY& ability);
void ConvertDecoderAbility270Old(OnWire<552> wire, ZAFO_DVR_INTERFACE_ABILITY& ability);

}  // namespace quorvex
