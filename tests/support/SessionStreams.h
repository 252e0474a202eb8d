// A simulated device's streaming sessions: once started, a live view, a playback and an armed alarm link
// send blocks until Stop, until the library goes away, or until a send can't get through for a second.
#pragma once

#include <atomic>
#include <chrono>

#include "support/SessionReplies.h"

namespace quorvex::test {

constexpr uint32_t kPlayByTime = 0x30102;
constexpr uint32_t kPlayStart = 0x30103;

class SessionStreams {
public:
    struct Shape {
        size_t liveViewBytes;             // of each live-view block
        size_t playbackBytes;             // of each playback packet's data
        std::chrono::milliseconds pause;  // between two blocks
    };

    SessionStreams(sim::Device& device, Shape shape);
    // Ends every stream at its next block; a stream that starts later sends nothing.
    void Stop() { m_streaming = false; }
    // For another session's handler: sends `block` again and again, as the others do.
    void Stream(sim::Connection& link, const Wire& block) const;

private:
    Shape m_shape;
    std::atomic<bool> m_streaming = true;
};

}  // namespace quorvex::test
