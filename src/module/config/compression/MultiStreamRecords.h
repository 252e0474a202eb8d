#pragma once

#include <quorvex/config/multistream.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertMutiStreamCompressionCondHostToNet(OnWire<112> wire, ZAFO_DVR_MULTI_STREAM_COND& cond);

}  // namespace quorvex
