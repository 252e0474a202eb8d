// What the lists of a camera's detection settings share.
#pragma once

#include <quorvex/config/channel_group.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertChannelGroup(OnWire<76> wire, ZAFO_DVR_CHANNEL_GROUP& group);
// After a LengthHead, for a record of which only version 0 is known.
void RefuseLaterVersions(WireMap wire, const char* logAs = "ConvertVQDLoopDiagCfg");

}  // namespace quorvex
