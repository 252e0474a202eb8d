// The server for connections that devices open. It reads one message from each and hands it on; what
// the messages mean is the listening module's business.
#pragma once

#include <functional>
#include <memory>

#include "jorm/Socket.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

struct ListenMessage {
    JORM_ADDR_T peer;
    // A frame with its length word, or a push request behind a 20-byte header. Valid during the callback.
    // Empty when the connection failed, and when the server stopped first (then without an error).
    Bytes data;
    uint32_t error = 0;
    bool isPush = false;
    // To reply on. Move it out to keep the connection; otherwise it is closed after the callback.
    Socket socket;
};

// Runs on the server's pool, for several connections at once.
using ListenCallback = std::function<void(ListenMessage& message)>;

enum class ListenProtocol : uint32_t {
    Tcp = 0,
    Udp = 1,  // only tells devices their address as it is seen from here; the callback hears nothing
};

struct MonitorOptions {
    ListenProtocol protocol = ListenProtocol::Tcp;
    bool bigEndianLength = false;  // of a frame's length word
    size_t maxWorkers = 512;
    size_t maxWaiting = 10000;  // accepted connections that no worker has taken yet
};

class MonitorServer;

// The server also stops when its last reference goes.
using MonitorHandle = std::shared_ptr<MonitorServer>;

// Null with error 44, 72 or 75 when the socket can't be made, bound or set listening, and 41 when
// 20 servers are running.
MonitorHandle StartMonitorServer(const JORM_ADDR_T& address, ListenCallback callback,
                                 MonitorOptions options = {});

// Frees the port, closes the connections that nobody has kept, waits for the running callbacks and empties
// the handle; error 17 when it is empty already. A callback may stop any server, its own included.
bool StopMonitorServer(MonitorHandle& server);

}  // namespace quorvex
