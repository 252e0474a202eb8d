#include "base/wave/SoundDevice.h"

#include <windows.h>

#include <mmsystem.h>

#include <atomic>

#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

constexpr UINT kHeaderSize = sizeof(WAVEHDR);
constexpr DWORD kBothChannels = 0x10001;

WAVEFORMATEX SystemFormat(const WaveFormat& format) {
    return {.wFormatTag = WAVE_FORMAT_PCM,
            .nChannels = 1,
            .nSamplesPerSec = format.sampleRate,
            .nAvgBytesPerSec = format.BytesPerSecond(),
            .nBlockAlign = kSampleBytes,
            .wBitsPerSample = 8 * kSampleBytes};
}

// The blocks that the device fills or plays, in turn.
class BlockRing {
public:
    explicit BlockRing(const WaveFormat& format)
        : m_data(format.BufferCount() * format.blockSize), m_headers(format.BufferCount()) {
        for (size_t i = 0; i < m_headers.size(); ++i) {
            m_headers[i].lpData = reinterpret_cast<char*>(&m_data[i * format.blockSize]);
            m_headers[i].dwBufferLength = format.blockSize;
        }
    }

    std::span<WAVEHDR> All() { return m_headers; }
    WAVEHDR& Next() { return m_headers[m_next]; }
    void Advance() { m_next = (m_next + 1) % m_headers.size(); }

    // The system changes the flags on a thread of its own.
    bool NextHas(DWORD flag) { return (std::atomic_ref(Next().dwFlags).load() & flag) != 0; }

private:
    Buffer m_data;
    std::vector<WAVEHDR> m_headers;
    size_t m_next = 0;
};

// The system only signals an event: inside a function that it calls back, neither handing a block
// back nor closing the device is safe.
class WaveCapture final : public CaptureDevice {
public:
    explicit WaveCapture(const WaveFormat& format) : m_blocks(format) {}

    ~WaveCapture() override {
        if (m_device) Close();
        if (m_signal) CloseHandle(m_signal);
    }

    bool Open(const WaveFormat& format) {
        m_signal = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        const WAVEFORMATEX wanted = SystemFormat(format);
        const auto signal = reinterpret_cast<DWORD_PTR>(m_signal);
        HWAVEIN device = nullptr;
        const MMRESULT result =
            m_signal ? waveInOpen(&device, WAVE_MAPPER, &wanted, signal, 0, CALLBACK_EVENT) : MMSYSERR_NOMEM;
        if (result != MMSYSERR_NOERROR) {
            LogError("waveInOpen failed[syserr: %d]!", static_cast<int>(result));
            return false;
        }
        m_device = device;
        return Start();
    }

    bool Read(MutableBytes block) override {
        while (!m_interrupted && !m_blocks.NextHas(WHDR_DONE))
            WaitForSingleObject(m_signal, INFINITE);
        if (m_interrupted) return false;
        WAVEHDR& header = m_blocks.Next();
        ZeroBytes(block.subspan(CopyBytes(block, BytesAt(header.lpData, header.dwBytesRecorded))));
        m_blocks.Advance();
        const MMRESULT result = waveInAddBuffer(m_device, &header, kHeaderSize);
        if (result != MMSYSERR_NOERROR)
            LogDebug("waveInAddBuffer error! syserr: %d", static_cast<int>(result));
        return result == MMSYSERR_NOERROR;
    }

    void Interrupt() override {
        m_interrupted = true;
        SetEvent(m_signal);
    }

private:
    bool Start() {
        MMRESULT result = MMSYSERR_NOERROR;
        for (WAVEHDR& header : m_blocks.All()) {
            if (result == MMSYSERR_NOERROR) result = waveInPrepareHeader(m_device, &header, kHeaderSize);
            if (result == MMSYSERR_NOERROR) result = waveInAddBuffer(m_device, &header, kHeaderSize);
        }
        if (result == MMSYSERR_NOERROR) result = waveInStart(m_device);
        if (result != MMSYSERR_NOERROR) LogError("waveInStart failed syserr: %d", static_cast<int>(result));
        return result == MMSYSERR_NOERROR;
    }

    void Close() {
        waveInReset(m_device);
        for (WAVEHDR& header : m_blocks.All()) {
            if (const MMRESULT error = waveInUnprepareHeader(m_device, &header, kHeaderSize)) {
                LogError("waveInUnprepareHeader failed syserr: %d", static_cast<int>(error));
            }
        }
        if (const MMRESULT error = waveInClose(m_device)) {
            LogError("waveInClose failed syserr: %d, queue buf: %d", static_cast<int>(error),
                     static_cast<int>(m_blocks.All().size()));
        }
    }

    BlockRing m_blocks;
    HANDLE m_signal = nullptr;
    HWAVEIN m_device = nullptr;
    std::atomic<bool> m_interrupted = false;
};

class WavePlayback final : public PlaybackDevice {
public:
    explicit WavePlayback(const WaveFormat& format) : m_blocks(format) {}

    ~WavePlayback() override {
        if (!m_device) return;
        waveOutReset(m_device);
        for (WAVEHDR& header : m_blocks.All())
            waveOutUnprepareHeader(m_device, &header, kHeaderSize);
        waveOutClose(m_device);
    }

    bool Open(const WaveFormat& format) {
        const WAVEFORMATEX wanted = SystemFormat(format);
        HWAVEOUT device = nullptr;
        MMRESULT result = waveOutOpen(&device, WAVE_MAPPER, &wanted, 0, 0, CALLBACK_NULL | WAVE_ALLOWSYNC);
        if (result == MMSYSERR_NOERROR) m_device = device;
        for (WAVEHDR& header : m_blocks.All()) {
            if (result == MMSYSERR_NOERROR) result = waveOutPrepareHeader(m_device, &header, kHeaderSize);
        }
        if (result != MMSYSERR_NOERROR) LogError("waveOutOpen failed! syserr: %d", static_cast<int>(result));
        return result == MMSYSERR_NOERROR;
    }

    bool HasFreeBlock() override { return !m_blocks.NextHas(WHDR_INQUEUE); }

    bool Write(Bytes block) override {
        WAVEHDR& header = m_blocks.Next();
        CopyBytes(MutableBytesAt(header.lpData, header.dwBufferLength), block);
        m_blocks.Advance();
        return waveOutWrite(m_device, &header, kHeaderSize) == MMSYSERR_NOERROR;
    }

    bool SetVolume(uint16_t level) override {
        return waveOutSetVolume(m_device, level * kBothChannels) == MMSYSERR_NOERROR;
    }

private:
    BlockRing m_blocks;
    HWAVEOUT m_device = nullptr;
};

}  // namespace

std::unique_ptr<CaptureDevice> OpenCaptureDevice(const WaveFormat& format) {
    auto device = std::make_unique<WaveCapture>(format);
    return device->Open(format) ? std::move(device) : nullptr;
}

std::unique_ptr<PlaybackDevice> OpenPlaybackDevice(const WaveFormat& format) {
    auto device = std::make_unique<WavePlayback>(format);
    return device->Open(format) ? std::move(device) : nullptr;
}

}  // namespace quorvex
