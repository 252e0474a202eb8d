// The level and name by which the system knows each socket option. The names are spelt alike on every
// platform and their codes are the platform's: only the socket code of posix/ and win32/ includes this,
// after the system headers that define them.
#pragma once

#include <optional>

#include "jorm/Platform.h"

namespace quorvex::os {

struct OptionName {
    int level;
    int name;
};

// None for a value outside the enumeration, which every call then refuses.
inline std::optional<OptionName> NameOf(SocketOption option) {
    switch (option) {
    case SocketOption::ReuseAddress: return OptionName{SOL_SOCKET, SO_REUSEADDR};
    case SocketOption::NoDelay: return OptionName{IPPROTO_TCP, TCP_NODELAY};
    case SocketOption::Broadcast: return OptionName{SOL_SOCKET, SO_BROADCAST};
    case SocketOption::SendBuffer: return OptionName{SOL_SOCKET, SO_SNDBUF};
    case SocketOption::ReceiveBuffer: return OptionName{SOL_SOCKET, SO_RCVBUF};
    case SocketOption::Ttl: return OptionName{IPPROTO_IP, IP_TTL};
    case SocketOption::HopLimit: return OptionName{IPPROTO_IPV6, IPV6_UNICAST_HOPS};
    case SocketOption::MulticastTtl: return OptionName{IPPROTO_IP, IP_MULTICAST_TTL};
    case SocketOption::MulticastHops: return OptionName{IPPROTO_IPV6, IPV6_MULTICAST_HOPS};
    case SocketOption::TypeOfService: return OptionName{IPPROTO_IP, IP_TOS};
    case SocketOption::PendingError: return OptionName{SOL_SOCKET, SO_ERROR};
    case SocketOption::SendTimeoutMs: return OptionName{SOL_SOCKET, SO_SNDTIMEO};
    case SocketOption::ReceiveTimeoutMs: return OptionName{SOL_SOCKET, SO_RCVTIMEO};
    case SocketOption::LingerSeconds: return OptionName{SOL_SOCKET, SO_LINGER};
    }
    return std::nullopt;
}

}  // namespace quorvex::os
