#pragma once

#include "companions/Control.h"

namespace quorvex::sim {

// The audio intercom library. Its functions succeed (1) unless told otherwise; it has one sound card, and
// capture ports count from 0 and play ports from kFirstPlayPort. It has no microphone but Speak. A frame
// that it is given comes back through the decode callback with each byte as the high byte of a sample.
class Sonvale {
public:
    static constexpr const char* kName = "Sonvale";
    static constexpr uint32_t kLibraryType = 5;
    static constexpr int32_t kFirstPlayPort = 100;

    // These call back on the port's thread and wait; false unless the port is started.
    // The PCM goes to the capture callback, and then the frame to the output callback.
    virtual bool Speak(int32_t capturePort, const Block& pcm, const Block& frame) = 0;
    virtual bool ReportDecoded(int32_t playPort, const Block& pcm, uint32_t kind) = 0;

    // The handles of both kinds that are not yet released.
    virtual int OpenHandles() = 0;

protected:
    ~Sonvale() = default;
};

}  // namespace quorvex::sim
