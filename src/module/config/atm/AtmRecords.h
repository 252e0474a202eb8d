#pragma once

#include <quorvex/atm.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertFrameFormatOld(OnWire<180> wire, FRAME_FORMAT_RECORD& format);
void ConvertFrameFormatV30(OnWire<228> wire, FRAME_FORMAT_RECORD_V30& format);
void ConvertAtmFrameFormatV30(OnWire<1908> wire, ATM_FRAME_FORMAT_V30& format);
void ConvertAtmProtocolList(OnWire<36920> wire, ATM_PROTOCOL_LIST& list);
void ConvertAtmPort(OnWire<4> wire, uint16_t& port);

}  // namespace quorvex
