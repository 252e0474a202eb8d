#pragma once

#include <functional>

#include "base/wave/SoundDevice.h"
#include "jorm/Thread.h"

namespace quorvex {

// Records blocks and hands each to a callback, on a thread of its own, for as long as it lives.
class WaveIn {
public:
    using Callback = std::function<void(Bytes block)>;

    explicit WaveIn(std::unique_ptr<CaptureDevice> device);
    // Waits for a running callback, unless called from it, and closes the device. No callback follows.
    ~WaveIn();

    // Once only. The first callback can come before this returns.
    bool Start(size_t blockSize, Callback callback);

private:
    struct State;

    std::shared_ptr<State> m_state;
    Thread m_thread;
};

// Records from the default device. Fails with ZAFO_ERR_AUDIO_DEVICE when there is none.
std::unique_ptr<WaveIn> WaveInCreate(const WaveFormat& format, WaveIn::Callback callback);

}  // namespace quorvex
