#pragma once

#include "companions/Control.h"

namespace quorvex::sim {

// The QoS library. Its functions succeed (0) unless told otherwise, and clients count from 0. Each
// packet comes back through the raw-data callback, on the client's thread, less its 8-byte prefix.
class Pellow {
public:
    static constexpr const char* kName = "Pellow";
    static constexpr uint32_t kLibraryType = 4;

    // Asks on the client's thread for a packet to be sent, and waits; false without such a client.
    virtual bool SendFeedback(int32_t client, const Block& packet) = 0;

protected:
    ~Pellow() = default;
};

}  // namespace quorvex::sim
