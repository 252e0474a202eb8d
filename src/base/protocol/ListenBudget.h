// The descriptors that the listening servers, all together, may hold in connections whose message has not
// been read yet. A flood of connections that never finish their message then leaves the rest of the process
// the descriptors it needs for its own logins and links.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quorvex {

inline constexpr size_t kMaxUnreadConnections = 10000;
inline constexpr uint32_t kDefaultListenDescriptorShare = 50;

// The smaller of kMaxUnreadConnections and `sharePercent` of `descriptorLimit` (0: the default share), and
// never below 1.
size_t UnreadConnectionCap(std::optional<uint64_t> descriptorLimit, uint32_t sharePercent);

// Counts one accepted connection while it lives.
class UnreadConnection {
public:
    // False when the servers hold as many as the process's limit and the setting allow now.
    static bool HasRoom();

    UnreadConnection();
    UnreadConnection(const UnreadConnection&) = delete;
    UnreadConnection& operator=(const UnreadConnection&) = delete;
    ~UnreadConnection();

    static size_t Count();
};

}  // namespace quorvex
