#include "module/config/common/ChannelGroup.h"

#include "base/sdklog/SdkLog.h"

namespace quorvex {

void ConvertChannelGroup(OnWire<76> wire, ZAFO_DVR_CHANNEL_GROUP& group) {
    wire.LengthHead(group);
    wire.At(4, group.dwField4);
    wire.At(8, group.dwField8);
}

void RefuseLaterVersions(WireMap wire, const char* logAs) {
    uint8_t version = 0;
    if (wire.IsGet()) wire.At(2, version);
    if (version == 0) return;
    LogDebug("[%s] version error", logAs);
    wire.Refuse();
}

}  // namespace quorvex
