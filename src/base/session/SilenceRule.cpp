#include "base/session/SilenceRule.h"

#include "base/globalcontrol/GlobalCtrl.h"

namespace quorvex {

static_assert([] {
    for (size_t i = 0; i < std::size(kSilenceRules); ++i) {
        if (static_cast<size_t>(kSilenceRules[i].kind) != i) return false;
    }
    return true;
}());

Silence SilenceOf(SilenceKind kind, uint32_t ownIntervalMs) {
    const SilenceRule& rule = kSilenceRules[static_cast<size_t>(kind)];
    const GlobalCtrl& settings = GetGlobalCtrl();
    const uint32_t intervalMs = ownIntervalMs != 0                 ? ownIntervalMs
                                : settings.GetNetworkEnvironment() ? rule.slowNetworkIntervalMs
                                                                   : rule.intervalMs;
    const uint32_t longTimeOutMs = settings.GetLongTimeOut();
    return {.intervalMs = intervalMs,
            .limit = longTimeOutMs / intervalMs * rule.patience,
            .wholeMs = longTimeOutMs * rule.patience};
}

}  // namespace quorvex
