#pragma once

#include <quorvex/config/control2013.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertRemoteCtrl2013(OnWire<76> wire, ZAFO_DVR_CONTROL2013& control);

}  // namespace quorvex
