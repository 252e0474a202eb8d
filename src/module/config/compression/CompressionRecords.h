#pragma once

#include <quorvex/config/compression.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertRecord116(OnWire<116> wire, ZAFO_DVR_COMPRESSION_CFG& cfg);

}  // namespace quorvex
