#include <cstring>

#include "jorm/win32/Win32.h"

// After the system headers, whose codes it names.
#include "jorm/SocketOptionNames.h"

namespace quorvex::os {
namespace {

template <typename Value>
bool Set(JORM_SOCKET socket, std::optional<OptionName> option, const Value& value) {
    const auto* bytes = reinterpret_cast<const char*>(&value);
    return option && setsockopt(AsSocket(socket), option->level, option->name, bytes, sizeof value) == 0;
}

}  // namespace

bool SetOption(JORM_SOCKET socket, SocketOption option, int value) {
    if (option != SocketOption::LingerSeconds) return Set(socket, NameOf(option), value);
    const linger setting{.l_onoff = value >= 0, .l_linger = static_cast<u_short>(std::max(value, 0))};
    return Set(socket, NameOf(option), setting);
}

std::optional<int> GetOption(JORM_SOCKET socket, SocketOption option) {
    const std::optional<OptionName> name = NameOf(option);
    int value = 0;
    int size = sizeof value;
    if (!name ||
        getsockopt(AsSocket(socket), name->level, name->name, reinterpret_cast<char*>(&value), &size) != 0) {
        return std::nullopt;
    }
    return value;
}

bool SetMembership(JORM_SOCKET socket, const JORM_ADDR_T& local, const JORM_ADDR_T& group, bool member) {
    if (group.family == kFamilyIPv4) {
        ip_mreq request{};
        request.imr_multiaddr.s_addr = group.v4.address;
        request.imr_interface.s_addr = local.v4.address;
        return Set(socket, OptionName{IPPROTO_IP, member ? IP_ADD_MEMBERSHIP : IP_DROP_MEMBERSHIP}, request);
    }
    ipv6_mreq request{};
    std::memcpy(&request.ipv6mr_multiaddr, group.v6.address.data(), group.v6.address.size());
    request.ipv6mr_interface = group.v6.flowInfo;
    return Set(socket, OptionName{IPPROTO_IPV6, member ? IPV6_ADD_MEMBERSHIP : IPV6_DROP_MEMBERSHIP},
               request);
}

}  // namespace quorvex::os
