#include "module/voice/AudioMonopolize.h"

#include <atomic>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

constexpr int32_t kNobody = -1;

constinit std::atomic<int32_t> g_owner = kNobody;

}  // namespace

bool EnterAudioIn(int32_t owner) {
    int32_t holder = kNobody;
    if (!g_owner.compare_exchange_strong(holder, owner)) {
        LogError("Enter audio in failed:%d", owner);
        return Fail(ZAFO_ERR_SOUND_CARD_TAKEN);
    }
    LogInfo("Enter audio in success:%d", owner);
    return true;
}

bool LeaveAudioIn(int32_t owner) {
    int32_t holder = owner;
    const bool left = g_owner.compare_exchange_strong(holder, kNobody);
    if (holder == kNobody) return Fail(ZAFO_ERR_CALL_ORDER);
    if (!left) return Fail(ZAFO_ERR_SOUND_CARD_TAKEN);
    LogInfo("Leave audio in success:%d", owner);
    return true;
}

}  // namespace quorvex
