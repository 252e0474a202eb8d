#include "base/wave/WaveIn.h"

#include <atomic>

#include "base/baseengine/Closers.h"
#include "base/error/LastError.h"
#include "jorm/StackSize.h"

namespace quorvex {

// Shared with the thread, which outlives the object when the callback destroys it.
struct WaveIn::State {
    std::unique_ptr<CaptureDevice> device;
    std::atomic<bool> running = true;
};

WaveIn::WaveIn(std::unique_ptr<CaptureDevice> device) : m_state(std::make_shared<State>()) {
    m_state->device = std::move(device);
}

WaveIn::~WaveIn() {
    m_state->running = false;
    m_state->device->Interrupt();
    // The callback may wait for the caller; the device goes once the thread has ended.
    JoinOrCloseLater(m_thread, [state = m_state] { state->device.reset(); });
}

bool WaveIn::Start(size_t blockSize, Callback callback) {
    auto record = [state = m_state, callback = std::move(callback), block = Buffer(blockSize)]() mutable {
        while (state->running && state->device->Read(block)) {
            if (state->running) callback(block);
        }
    };
    if (!m_thread.Start(std::move(record), StackOf(ThreadKind::WaveCapture)))
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    return true;
}

std::unique_ptr<WaveIn> WaveInCreate(const WaveFormat& format, WaveIn::Callback callback) {
    if (!format.IsValid() || !callback) return Fail(ZAFO_ERR_PARAMETER);
    std::unique_ptr<CaptureDevice> device = OpenCaptureDevice(format);
    if (!device) return Fail(ZAFO_ERR_AUDIO_DEVICE);
    auto waveIn = std::make_unique<WaveIn>(std::move(device));
    if (!waveIn->Start(format.blockSize, std::move(callback))) return nullptr;
    return waveIn;
}

}  // namespace quorvex
