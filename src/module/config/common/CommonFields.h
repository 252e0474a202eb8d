// Fields and records that several families share.
#pragma once

#include "base/wire/WireMap.h"

namespace quorvex {

// The caller's 0 and non-zero travel as 1 and 3.
void MapModeByte(WireMap wire, size_t offset, uint8_t& mode);
// The same in the low seven bits, with bit 7 carried beside them.
void MapModeByteWithFlag(WireMap wire, size_t offset, uint8_t& mode);
// A recording type. The caller's 6 travels as 9.
void MapRecordType(WireMap wire, size_t offset, uint8_t& type);

// Checks neither side's size word.
void ConvertStreamInfo(OnWire<72> wire, ZAFO_DVR_STREAM_INFO& stream);
// As a batch condition, where the caller's size word must be right.
void ConvertStreamInfoHostToNet(OnWire<72> wire, ZAFO_DVR_STREAM_INFO& stream);

}  // namespace quorvex
