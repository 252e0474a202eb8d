#pragma once

#include <mutex>

#include "base/wave/SoundDevice.h"

namespace quorvex {

// Plays blocks for as long as it lives. Any thread may call it; no call waits for the device or
// sets the last error.
class WaveOut {
public:
    WaveOut(std::unique_ptr<PlaybackDevice> device, size_t blockSize)
        : m_device(std::move(device)), m_block(blockSize) {}

    // Plays one block: the PCM is cut to that, or filled up with silence. Fails, and drops it, when
    // all buffers are still queued.
    bool Write(Bytes pcm);
    // From 0 for silence to 0xFFFF for full level.
    bool SetVolume(uint16_t level);

private:
    std::mutex m_mutex;
    std::unique_ptr<PlaybackDevice> m_device;
    Buffer m_block;
};

// Plays on the default device. Fails with ZAFO_ERR_AUDIO_DEVICE when there is none.
std::unique_ptr<WaveOut> WaveOutCreate(const WaveFormat& format);

}  // namespace quorvex
