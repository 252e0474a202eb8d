/*
 * Sets and reads socket options by their portable names, and joins or leaves multicast groups.
 * Each setting goes through one helper that passes the value's own size to setsockopt, so its
 * callers first build the exact type that the system expects. An option that has no name here
 * fails without a system call.
 */
#include <netinet/tcp.h>
#include <sys/time.h>

#include <cstring>

#include "jorm/Platform.h"
#include "jorm/Time.h"
#include "jorm/posix/Posix.h"

// After the system headers, whose codes it names.
#include "jorm/SocketOptionNames.h"

namespace quorvex::os {
namespace {

template <typename T>
bool Set(JORM_SOCKET socket, std::optional<OptionName> option, const T& value) {
    return option && setsockopt(Descriptor(socket), option->level, option->name, &value, sizeof value) == 0;
}

}  // namespace

bool SetOption(JORM_SOCKET socket, SocketOption option, int value) {
    if (option == SocketOption::SendTimeoutMs || option == SocketOption::ReceiveTimeoutMs) {
        // The system takes these two as a timeval, not as a count of milliseconds.
        const JORM_TIMEVAL_T time = JORM_MsToTimeval(value);
        return Set(socket, NameOf(option), timeval{time.seconds, time.microseconds});
    }
    if (option == SocketOption::LingerSeconds) {
        // A negative value turns lingering off. Zero leaves it on with no time to wait, so closing
        // a TCP connection discards unsent data and resets it.
        return Set(socket, NameOf(option), value < 0 ? linger{0, 0} : linger{1, value});
    }
    return Set(socket, NameOf(option), value);
}

std::optional<int> GetOption(JORM_SOCKET socket, SocketOption option) {
    const std::optional<OptionName> name = NameOf(option);
    int value = 0;
    socklen_t length = sizeof value;
    if (!name || getsockopt(Descriptor(socket), name->level, name->name, &value, &length) != 0)
        return std::nullopt;
    return value;
}

bool SetMembership(JORM_SOCKET socket, const JORM_ADDR_T& local, const JORM_ADDR_T& group, bool member) {
    // By default a socket also hears every group that another socket on its port has joined.
    constexpr int kOwnGroupsOnly = 0;
    if (group.family == kFamilyIPv4) {
        // The result is ignored: the join or leave goes ahead even where this fails.
        Set(socket, OptionName{IPPROTO_IP, IP_MULTICAST_ALL}, kOwnGroupsOnly);
        // Without an IPv4 local address the system picks the interface.
        const ip_mreq request{{group.v4.address}, {JORM_GetAddr4(local).value_or(INADDR_ANY)}};
        return Set(socket, OptionName{IPPROTO_IP, member ? IP_ADD_MEMBERSHIP : IP_DROP_MEMBERSHIP}, request);
    }
    Set(socket, OptionName{IPPROTO_IPV6, IPV6_MULTICAST_ALL}, kOwnGroupsOnly);
    ipv6_mreq request{};
    std::memcpy(&request.ipv6mr_multiaddr, group.v6.address.data(), group.v6.address.size());
    request.ipv6mr_interface = group.v6.flowInfo;
    return Set(socket, OptionName{IPPROTO_IPV6, member ? IPV6_JOIN_GROUP : IPV6_LEAVE_GROUP}, request);
}

}  // namespace quorvex::os
