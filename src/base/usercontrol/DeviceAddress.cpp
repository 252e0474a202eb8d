#include "base/usercontrol/DeviceAddress.h"

#include <algorithm>

#include "base/error/LastError.h"

namespace quorvex {
namespace {

constexpr size_t kMaxIPv4TextLength = 16;

// Empty when the name has no address.
std::string AddressTextOf(std::string_view hostName) {
    const auto answers = JORM_GetAddrInfo(std::string(hostName));
    if (!answers) return {};
    for (const JORM_ADDRINFO_T& answer : *answers) {
        std::string text = JORM_GetAddrString(answer.address);
        if (text != "::1") return text;
    }
    return {};
}

}  // namespace

bool IsHostName(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return text.find('.') != std::string_view::npos && std::any_of(text.begin(), text.end(), isLetter);
}

std::optional<JORM_ADDR_T> ResolveDeviceAddress(std::string_view text, uint16_t port) {
    const std::string numeric = IsHostName(text) ? AddressTextOf(text) : std::string(text);
    // An empty text would be the any-address, and the credentials would go to this computer.
    if (numeric.empty() || numeric.front() == '0') return Fail(ZAFO_ERR_PARAMETER);
    const bool ipv6 = numeric.find(':') != std::string::npos;
    if (!ipv6 && numeric.size() > kMaxIPv4TextLength) return Fail(ZAFO_ERR_PARAMETER);

    const std::optional<JORM_ADDR_T> address = JORM_MakeAddr(ipv6 ? kFamilyIPv6 : kFamilyIPv4, numeric, port);
    if (!address) return Fail(ZAFO_ERR_PARAMETER);
    return address;
}

}  // namespace quorvex
