// What the POSIX files share.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <span>

#include "jorm/Address.h"
#include "jorm/posix/PlainCalls.h"

namespace quorvex::os {

inline int Descriptor(intptr_t handle) {
    return static_cast<int>(handle);
}

// Repeats a system call that a signal interrupted.
template <typename Call>
auto Uninterrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR) return result;
    }
}

// What a call that counts in an int can take at once.
inline size_t Countable(size_t size) {
    return std::min<size_t>(size, INT_MAX);
}

// A receive that wants no sender: a stream's every receive would pay for a copy of it nobody reads.
inline int ReceiveWithoutSender(int descriptor, std::span<uint8_t> buffer, int flags) {
    const size_t size = Countable(buffer.size());
    return static_cast<int>(Uninterrupted(
        [=] { return PlainReceiveFrom(descriptor, buffer.data(), size, flags, nullptr, nullptr); }));
}

int SystemFamily(int family);
int SystemSocketType(SocketType type);

// An address as the system takes and gives it.
class SystemAddress {
public:
    // Room for the system to fill.
    SystemAddress() = default;
    explicit SystemAddress(const JORM_ADDR_T& address);

    sockaddr* Get() { return reinterpret_cast<sockaddr*>(&m_storage); }
    socklen_t& Length() { return m_length; }
    std::optional<JORM_ADDR_T> Portable() const { return JORM_MakeAddrBySockAddr(&m_storage, m_length); }

private:
    sockaddr_in6 m_storage{};
    socklen_t m_length = sizeof m_storage;
};

// Closes a socket or a file, after completing with an error whatever an IO queue has pending on it.
bool CloseDescriptor(intptr_t handle);

}  // namespace quorvex::os
