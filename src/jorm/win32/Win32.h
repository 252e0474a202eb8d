// The system's headers in the order they need, and conversions to and from the runtime's types.
#pragma once

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <climits>

#include "jorm/Platform.h"

namespace quorvex::os {

inline SOCKET AsSocket(JORM_SOCKET socket) {
    return static_cast<SOCKET>(socket);
}

inline HANDLE AsHandle(intptr_t fileOrSocket) {
    return reinterpret_cast<HANDLE>(fileOrSocket);
}

// As much of a buffer as one system call can take.
inline int TransferSize(size_t size) {
    return static_cast<int>(std::min<size_t>(size, INT_MAX));
}

// A JORM_ADDR_T is a Winsock address as it stands.
static_assert(kFamilyIPv4 == AF_INET && kFamilyIPv6 == AF_INET6);
static_assert(sizeof(JORM_ADDR_T) == sizeof(sockaddr_in6));

inline const sockaddr* AsSockAddr(const JORM_ADDR_T* address) {
    return reinterpret_cast<const sockaddr*>(address);
}

inline sockaddr* AsSockAddr(JORM_ADDR_T* address) {
    return reinterpret_cast<sockaddr*>(address);
}

inline int SockAddrSize(const JORM_ADDR_T& address) {
    return address.family == kFamilyIPv4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

// Keeps Winsock started for its own lifetime, whatever the runtime's count is.
class WinsockUse {
public:
    WinsockUse() : m_started(StartUp()) {}
    WinsockUse(const WinsockUse&) = delete;
    WinsockUse& operator=(const WinsockUse&) = delete;
    ~WinsockUse() {
        const DWORD error = GetLastError();
        if (m_started) ShutDown();
        ::SetLastError(error);
    }

private:
    const bool m_started;
};

}  // namespace quorvex::os
