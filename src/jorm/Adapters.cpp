#include "jorm/Adapters.h"

namespace quorvex {

std::optional<std::vector<uint8_t>> JORM_GetMacAddr(std::string_view address) {
    const auto adapters = JORM_GetAdapterInfo();
    if (!adapters) return std::nullopt;
    for (const JORM_ADAPTER_INFO& adapter : *adapters) {
        if (!adapter.addresses.empty() && adapter.addresses[0].address == address)
            return adapter.hardwareAddress;
    }
    return std::nullopt;
}

}  // namespace quorvex
