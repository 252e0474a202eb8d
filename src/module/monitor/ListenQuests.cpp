#include "module/monitor/ListenQuests.h"

#include "base/bytes/ByteReader.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {

void DispatchListenQuest(ListenMessage& request) {
    constexpr size_t kCommandAt = 8;
    const uint32_t command = ByteReader(request.data).At(kCommandAt).U32();
    LogDebug("Ignored request %#x from %s", command, JORM_GetAddrString(request.peer).c_str());
}

}  // namespace quorvex
