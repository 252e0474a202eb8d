// What the system tells of this process's memory, threads and descriptors, and of the machine's TCP
// connections.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvex::test {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer's own records for each thread outweigh what a test of resident memory measures.
constexpr bool kSanitizedMemory = true;
#else
constexpr bool kSanitizedMemory = false;
#endif

size_t ResidentBytes();
size_t ThreadCount();
size_t DescriptorCount();

struct TcpConnection {
    uint16_t localPort = 0;
    uint16_t remotePort = 0;
    bool established = false;
    size_t unread = 0;  // bytes that arrived and that the owner has not read yet
};

// IPv4 only.
std::vector<TcpConnection> TcpConnections();

}  // namespace quorvex::test
