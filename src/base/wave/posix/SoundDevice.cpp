#include "base/wave/SoundDevice.h"

#include <poll.h>

#include <algorithm>

#include "base/sdklog/SdkLog.h"
#include "base/wave/posix/Alsa.h"
#include "jorm/Event.h"
#include "jorm/Wait.h"

namespace quorvex {
namespace {

constexpr unsigned kChannels = 1;
constexpr int kAllowResampling = 1;
constexpr int kSilently = 1;
constexpr int kFullVolume = 0xffff;

// One direction of the default device, which never blocks. Its results are ALSA's: negative errors.
class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() {
        if (m_pcm) m_alsa->close(m_pcm);
    }

    int Open(snd_pcm_stream_t direction, const WaveFormat& format) {
        if (!m_alsa) return -ELIBACC;
        snd_pcm_t* pcm = nullptr;
        const int result = m_alsa->open(&pcm, "default", direction, SND_PCM_NONBLOCK);
        if (result < 0) return result;
        m_pcm = pcm;
        return m_alsa->setParams(m_pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, kChannels,
                                 format.sampleRate, kAllowResampling, WaveFormat::kBufferedMs * 1000);
    }

    int StartIfIdle() { return m_alsa->state(m_pcm) == SND_PCM_STATE_PREPARED ? m_alsa->start(m_pcm) : 0; }

    // After an overrun, an underrun or a suspend. The stream is then idle.
    int Recover(snd_pcm_sframes_t error) {
        return m_alsa->recover(m_pcm, static_cast<int>(error), kSilently);
    }

    // These count samples.
    snd_pcm_sframes_t Available() { return m_alsa->avail(m_pcm); }
    snd_pcm_sframes_t Read(MutableBytes pcm) {
        return m_alsa->read(m_pcm, pcm.data(), pcm.size() / kSampleBytes);
    }
    snd_pcm_sframes_t Write(Bytes pcm) { return m_alsa->write(m_pcm, pcm.data(), pcm.size() / kSampleBytes); }

    // Until the device is ready, `stop` is set or the time is up.
    void Wait(const Event& stop, uint32_t timeoutMs) {
        const unsigned count = std::max(m_alsa->pollDescriptorsCount(m_pcm), 0);
        m_polled.assign(count + 1, {.fd = static_cast<int>(stop.PollHandle()), .events = POLLIN});
        m_alsa->pollDescriptors(m_pcm, m_polled.data(), count);
        if (poll(m_polled.data(), m_polled.size(), static_cast<int>(timeoutMs)) <= 0) return;
        // Some plug-ins keep their descriptors ready until they are asked what happened.
        unsigned short events = 0;
        m_alsa->pollRevents(m_pcm, m_polled.data(), count, &events);
    }

private:
    const Alsa* m_alsa = Alsa::Get();
    snd_pcm_t* m_pcm = nullptr;
    std::vector<pollfd> m_polled;
};

class AlsaCapture final : public CaptureDevice {
public:
    bool Open(const WaveFormat& format) {
        m_blockMs = format.BlockMs();
        int result = m_stream.Open(SND_PCM_STREAM_CAPTURE, format);
        if (result < 0) {
            LogError("waveInOpen failed[syserr: %d]!", -result);
            return false;
        }
        result = m_stream.StartIfIdle();
        if (result < 0) LogError("waveInStart failed syserr: %d", -result);
        return result >= 0;
    }

    bool Read(MutableBytes block) override {
        // ALSA's null and file devices have no clock, and would otherwise keep a processor busy.
        // Twice the real rate still lets a real device catch up.
        m_stop.Wait(m_pace.RemainingMs());
        while (!block.empty()) {
            if (m_stop.IsSet()) return false;
            const snd_pcm_sframes_t result = m_stream.Read(block);
            if (result > 0) {
                block = block.subspan(result * kSampleBytes);
            } else if (result == 0 || result == -EAGAIN) {
                m_stream.Wait(m_stop, m_blockMs);
            } else if (m_stream.Recover(result) < 0 || m_stream.StartIfIdle() < 0) {
                LogError("Sound capture lost[syserr: %d]", static_cast<int>(-result));
                return false;
            }
        }
        m_pace = Deadline(m_blockMs / 2);
        return true;
    }

    void Interrupt() override { m_stop.Set(); }

private:
    Stream m_stream;
    Event m_stop;
    uint32_t m_blockMs = 0;
    Deadline m_pace{0};
};

class AlsaPlayback final : public PlaybackDevice {
public:
    bool Open(const WaveFormat& format) {
        m_scaled.resize(format.blockSize);
        const int result = m_stream.Open(SND_PCM_STREAM_PLAYBACK, format);
        if (result < 0) LogError("waveOutOpen failed! syserr: %d", -result);
        return result >= 0;
    }

    // A stream in error counts as empty: Write recovers it.
    bool HasFreeBlock() override {
        const snd_pcm_sframes_t room = m_stream.Available();
        return room < 0 || room * kSampleBytes >= m_scaled.size();
    }

    bool Write(Bytes block) override {
        for (size_t i = 0; i < block.size() / kSampleBytes; ++i) {
            SetSample(m_scaled, i, SampleAt(block, i) * m_volume / kFullVolume);
        }
        snd_pcm_sframes_t result = m_stream.Write(m_scaled);
        if (result < 0 && m_stream.Recover(result) == 0) result = m_stream.Write(m_scaled);
        // Left to itself, ALSA would start only once its whole buffer is full.
        return result > 0 && m_stream.StartIfIdle() >= 0;
    }

    // Applied to the samples, because the mixer's volume belongs to the whole machine.
    bool SetVolume(uint16_t level) override {
        m_volume = level;
        return true;
    }

private:
    Stream m_stream;
    Buffer m_scaled;
    int m_volume = kFullVolume;
};

}  // namespace

std::unique_ptr<CaptureDevice> OpenCaptureDevice(const WaveFormat& format) {
    auto device = std::make_unique<AlsaCapture>();
    return device->Open(format) ? std::move(device) : nullptr;
}

std::unique_ptr<PlaybackDevice> OpenPlaybackDevice(const WaveFormat& format) {
    auto device = std::make_unique<AlsaPlayback>();
    return device->Open(format) ? std::move(device) : nullptr;
}

}  // namespace quorvex
