// Sockets on this machine, for the runtime's own tests.
#pragma once

#include <gtest/gtest.h>

#include "jorm/Runtime.h"
#include "jorm/Socket.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex::test {

inline constexpr uint32_t kLongMs = 20000;
inline constexpr uint32_t kBriefMs = 20;
// More than the kernel buffers of a loopback connection hold.
inline constexpr size_t kFloodSize = 32 << 20;

inline JORM_ADDR_T LocalAddressOf(JORM_SOCKET socket) {
    JORM_ADDR_T address{};
    EXPECT_TRUE(JORM_GetSocketAddr(socket, &address, nullptr));
    return address;
}

// Not open when the machine lacks the family.
inline Socket Bound(SocketType type, int family = kFamilyIPv4) {
    Socket socket(JORM_CreateSocket(family, type));
    const JORM_ADDR_T loopback = *JORM_MakeAddr(family, family == kFamilyIPv4 ? "127.0.0.1" : "::1", 0);
    if (!JORM_Bind(socket, loopback)) socket.Close();
    return socket;
}

inline Socket Listener(int family = kFamilyIPv4) {
    Socket socket = Bound(SocketType::Stream, family);
    JORM_Listen(socket, 8);
    return socket;
}

struct Link {
    Link() {
        const Socket listener = Listener();
        EXPECT_TRUE(JORM_ConnectWithTimeOut(client, LocalAddressOf(listener), kLongMs));
        server = JORM_Accept(listener, nullptr, kLongMs);
    }

    Socket client = Socket::Tcp(kFamilyIPv4);
    Socket server;
};

// Shorter when the connection ends first.
inline Buffer ReceiveExactly(JORM_SOCKET socket, size_t size) {
    Buffer bytes(size);
    size_t received = 0;
    while (received < size) {
        const int count = JORM_RecvWithTimeOut(socket, std::span(bytes).subspan(received), kLongMs);
        if (count < 0) break;
        received += count;
    }
    bytes.resize(received);
    return bytes;
}

// Zeros with a mark on every page, which is cheap to make and still shows bytes lost or out of order.
inline Buffer Flood() {
    Buffer bytes(kFloodSize);
    for (size_t i = 0; i < bytes.size(); i += 4093) {
        bytes[i] = static_cast<uint8_t>(i % 251 + 1);
    }
    return bytes;
}

class NetworkTest : public testing::Test {
protected:
    NetworkTest() { EXPECT_TRUE(JORM_Init()); }
    ~NetworkTest() override { JORM_Fini(); }
};

}  // namespace quorvex::test
