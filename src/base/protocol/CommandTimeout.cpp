#include <algorithm>
#include <span>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/CommandRunner.h"
#include "jorm/Types.h"

namespace quorvex {
namespace {

constexpr uint32_t kSlowestCommands[] = {0x20140,  0x30009,  0x110150, 0x110151, 0x110152, 0x110153,
                                         0x110160, 0x110161, 0x110170, 0x110171, 0x111102};
constexpr uint32_t kSlowerCommands[] = {0x20210,  0x20211,  0x20219,  0x20A01,  0x30700,  0x40550,
                                        0x40551,  0x100032, 0x100080, 0x110001, 0x110040, 0x110041,
                                        0x110140, 0x110141, 0x1110AA, 0x1110E7, 0x111205, 0x111206,
                                        0x1119AA, 0x1119AB, 0x113012, 0x113013, 0x116131};
constexpr uint32_t kSlowCommands[] = {0x2011A,  0x4053D,  0x111051, 0x111095, 0x111096, 0x111232,
                                      0x111233, 0x111254, 0x111255, 0x111277, 0x111278, 0x111314,
                                      0x111529, 0x1119AE, 0x11611A, 0x116285, 0xFF1111, 0xFF2222};

struct TimeoutClass {
    std::span<const uint32_t> commands;
    uint64_t factor;
};
constexpr TimeoutClass kTimeoutClasses[] = {{kSlowestCommands, 12}, {kSlowerCommands, 6}, {kSlowCommands, 3}};

}  // namespace

uint32_t GetCommandTimeout(uint32_t command, uint32_t requestedMs) {
    if (requestedMs != 0) return requestedMs;
    const uint32_t timeoutMs = GetGlobalCtrl().GetRecvTimeOut();
    for (const auto& [commands, factor] : kTimeoutClasses) {
        if (std::find(commands.begin(), commands.end(), command) == commands.end()) continue;
        return static_cast<uint32_t>(std::min<uint64_t>(timeoutMs * factor, kWaitForever));
    }
    return timeoutMs;
}

}  // namespace quorvex
