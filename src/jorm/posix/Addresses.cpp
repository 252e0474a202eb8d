#include <netdb.h>

#include <cstring>
#include <memory>

#include "jorm/posix/Posix.h"

namespace quorvex {
namespace {

// Only the family's value differs from the system's own addresses.
static_assert(sizeof(JORM_ADDR_T) == sizeof(sockaddr_in6));
static_assert(offsetof(JORM_ADDR_T, port) == offsetof(sockaddr_in6, sin6_port));
static_assert(offsetof(JORM_ADDR_T, v6.address) == offsetof(sockaddr_in6, sin6_addr));
static_assert(offsetof(JORM_ADDR_T, v4.address) == offsetof(sockaddr_in, sin_addr));
static_assert(kResolvePassive == AI_PASSIVE && kResolveCanonicalName == AI_CANONNAME &&
              kResolveNumericHost == AI_NUMERICHOST);

int PortableFamily(int family) {
    return family == AF_INET ? kFamilyIPv4 : family == AF_INET6 ? kFamilyIPv6 : kFamilyAny;
}

SocketType PortableSocketType(int type) {
    for (const SocketType known : {SocketType::Stream, SocketType::Datagram, SocketType::Raw}) {
        if (os::SystemSocketType(known) == type) return known;
    }
    return SocketType::Any;
}

const char* NullIfEmpty(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

}  // namespace

int os::SystemFamily(int family) {
    switch (family) {
    case kFamilyAny: return AF_UNSPEC;
    case kFamilyIPv4: return AF_INET;
    case kFamilyIPv6: return AF_INET6;
    default: return AF_MAX;  // which every call refuses
    }
}

int os::SystemSocketType(SocketType type) {
    switch (type) {
    case SocketType::Stream: return SOCK_STREAM;
    case SocketType::Datagram: return SOCK_DGRAM;
    case SocketType::Raw: return SOCK_RAW;
    default: return 0;
    }
}

os::SystemAddress::SystemAddress(const JORM_ADDR_T& address) {
    std::memcpy(&m_storage, &address, sizeof m_storage);
    // Connecting to AF_UNSPEC would succeed, as a request to disconnect.
    const int family = address.family == kFamilyAny ? AF_MAX : SystemFamily(address.family);
    m_storage.sin6_family = static_cast<sa_family_t>(family);
    if (family == AF_INET) m_length = sizeof(sockaddr_in);
}

std::optional<JORM_ADDR_T> JORM_MakeAddrBySockAddr(const void* socketAddress, size_t length) {
    if (!socketAddress || length < sizeof(sockaddr_in)) return std::nullopt;
    JORM_ADDR_T address{};
    std::memcpy(&address, socketAddress, sizeof(sockaddr_in));
    if (address.family == AF_INET6 && length >= sizeof address) {
        std::memcpy(&address, socketAddress, sizeof address);
    } else if (address.family != AF_INET) {
        return std::nullopt;
    }
    address.family = static_cast<uint16_t>(PortableFamily(address.family));
    return address;
}

std::optional<std::vector<JORM_ADDRINFO_T>> JORM_GetAddrInfo(const std::string& host,
                                                             const std::string& service,
                                                             const JORM_ADDRINFO_T& hints) {
    addrinfo question{};
    question.ai_flags = hints.flags;
    question.ai_family = os::SystemFamily(hints.family);
    question.ai_socktype = os::SystemSocketType(hints.type);
    question.ai_protocol = hints.protocol;
    addrinfo* first = nullptr;
    const int result = getaddrinfo(NullIfEmpty(host), NullIfEmpty(service), &question, &first);
    errno = result;
    if (result != 0) return std::nullopt;

    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(first, freeaddrinfo);
    std::vector<JORM_ADDRINFO_T> answers;
    for (const addrinfo* node = first; node; node = node->ai_next) {
        answers.push_back({
            .flags = node->ai_flags,
            .family = PortableFamily(node->ai_family),
            .type = PortableSocketType(node->ai_socktype),
            .protocol = node->ai_protocol,
            .address = JORM_MakeAddrBySockAddr(node->ai_addr, node->ai_addrlen).value_or(JORM_ADDR_T{}),
            .canonicalName = node->ai_canonname ? node->ai_canonname : "",
        });
    }
    return answers;
}

}  // namespace quorvex
