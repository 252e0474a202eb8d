// The system's default microphone and speaker.
#pragma once

#include <memory>

#include "base/wave/WaveFormat.h"

namespace quorvex {

class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;

    // Waits for the next block and fills it. False once interrupted, or when the device is lost.
    virtual bool Read(MutableBytes block) = 0;
    // From any thread: ends the wait of Read, now and from now on.
    virtual void Interrupt() = 0;
};

class PlaybackDevice {
public:
    // Drops what has not been played yet.
    virtual ~PlaybackDevice() = default;

    virtual bool HasFreeBlock() = 0;
    // Queues one whole block, for which there must be room, and does not wait.
    virtual bool Write(Bytes block) = 0;
    virtual bool SetVolume(uint16_t level) = 0;
};

// Supplied by each platform. A failure is logged and gives null; capture has begun on return.
std::unique_ptr<CaptureDevice> OpenCaptureDevice(const WaveFormat& format);
std::unique_ptr<PlaybackDevice> OpenPlaybackDevice(const WaveFormat& format);

}  // namespace quorvex
