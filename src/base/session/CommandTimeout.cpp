#include <algorithm>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/session/CommandRunner.h"
#include "jorm/Types.h"

namespace quorvex {

uint32_t GetCommandTimeout(DeviceCommand command, uint32_t requestedMs) {
    if (requestedMs != 0) return requestedMs;
    const uint64_t timeoutMs = GetGlobalCtrl().GetRecvTimeOut();
    const auto factor = static_cast<uint64_t>(command.facts.pace);
    return static_cast<uint32_t>(std::min<uint64_t>(timeoutMs * factor, kWaitForever));
}

}  // namespace quorvex
