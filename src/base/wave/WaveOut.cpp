#include "base/wave/WaveOut.h"

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {

bool WaveOut::Write(Bytes pcm) {
    if (pcm.empty()) return false;
    const std::lock_guard lock(m_mutex);
    if (!m_device->HasFreeBlock()) {
        LogError("no free block!");
        return false;
    }
    ZeroBytes(MutableBytes(m_block).subspan(CopyBytes(m_block, pcm)));
    return m_device->Write(m_block);
}

bool WaveOut::SetVolume(uint16_t level) {
    const std::lock_guard lock(m_mutex);
    return m_device->SetVolume(level);
}

std::unique_ptr<WaveOut> WaveOutCreate(const WaveFormat& format) {
    if (!format.IsValid()) return Fail(ZAFO_ERR_PARAMETER);
    std::unique_ptr<PlaybackDevice> device = OpenPlaybackDevice(format);
    if (!device) return Fail(ZAFO_ERR_AUDIO_DEVICE);
    return std::make_unique<WaveOut>(std::move(device), format.blockSize);
}

}  // namespace quorvex
