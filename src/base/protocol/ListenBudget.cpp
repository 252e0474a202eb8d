#include "base/protocol/ListenBudget.h"

#include <algorithm>
#include <atomic>

#include "base/globalcontrol/GlobalCtrl.h"
#include "jorm/System.h"

namespace quorvex {
namespace {

constexpr uint32_t kWholePercent = 100;

std::atomic<size_t> g_unread = 0;

}  // namespace

size_t UnreadConnectionCap(std::optional<uint64_t> descriptorLimit, uint32_t sharePercent) {
    if (!descriptorLimit) return kMaxUnreadConnections;
    const uint64_t share =
        sharePercent == 0 ? kDefaultListenDescriptorShare : std::min(sharePercent, kWholePercent);
    const uint64_t allowed = *descriptorLimit * share / kWholePercent;
    return static_cast<size_t>(std::clamp<uint64_t>(allowed, 1, kMaxUnreadConnections));
}

// The limit is read each time: the application may raise it while the servers run.
bool UnreadConnection::HasRoom() {
    return g_unread <
           UnreadConnectionCap(JORM_GetDescriptorLimit(), GetGlobalCtrl().GetListenDescriptorShare());
}

UnreadConnection::UnreadConnection() {
    ++g_unread;
}

UnreadConnection::~UnreadConnection() {
    --g_unread;
}

size_t UnreadConnection::Count() {
    return g_unread;
}

}  // namespace quorvex
