#include "base/globalcontrol/DeviceTypeNames.h"

namespace quorvex {

std::string GetDeviceTypeName(uint32_t code) {
    constexpr uint32_t kLastKnownType = 211;
    if (code == 0 || code > kLastKnownType) return "UNKNOWN TYPE";
    return "TYPE " + std::to_string(code);
}

}  // namespace quorvex
