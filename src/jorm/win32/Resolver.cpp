#include <cstring>
#include <memory>

#include "jorm/win32/Win32.h"

namespace quorvex {
namespace {

static_assert(kResolvePassive == AI_PASSIVE && kResolveCanonicalName == AI_CANONNAME &&
              kResolveNumericHost == AI_NUMERICHOST);

const char* TextOrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

JORM_ADDRINFO_T ToAnswer(const addrinfo& node) {
    return {.flags = node.ai_flags,
            .family = node.ai_family,
            .type = static_cast<SocketType>(node.ai_socktype),
            .protocol = node.ai_protocol,
            .address = JORM_MakeAddrBySockAddr(node.ai_addr, node.ai_addrlen).value_or(JORM_ADDR_T{}),
            .canonicalName = node.ai_canonname ? node.ai_canonname : ""};
}

}  // namespace

std::optional<std::vector<JORM_ADDRINFO_T>> JORM_GetAddrInfo(const std::string& host,
                                                             const std::string& service,
                                                             const JORM_ADDRINFO_T& hints) {
    const os::WinsockUse winsock;
    const addrinfo question{.ai_flags = hints.flags,
                            .ai_family = hints.family,
                            .ai_socktype = static_cast<int>(hints.type),
                            .ai_protocol = hints.protocol};
    addrinfo* first = nullptr;
    const int code = getaddrinfo(TextOrNull(host), TextOrNull(service), &question, &first);
    WSASetLastError(code);
    if (code != 0) return std::nullopt;

    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, freeaddrinfo);
    std::vector<JORM_ADDRINFO_T> answers;
    for (const addrinfo* node = first; node; node = node->ai_next)
        answers.push_back(ToAnswer(*node));
    return answers;
}

std::optional<JORM_ADDR_T> JORM_MakeAddrBySockAddr(const void* socketAddress, size_t length) {
    if (!socketAddress) return std::nullopt;
    JORM_ADDR_T address{};
    std::memcpy(&address, socketAddress, std::min(length, sizeof address));
    if (address.family != kFamilyIPv4 && address.family != kFamilyIPv6) return std::nullopt;
    if (length < static_cast<size_t>(os::SockAddrSize(address))) return std::nullopt;
    return address;
}

}  // namespace quorvex
