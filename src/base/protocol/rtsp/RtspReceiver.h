// The receiving side of an RTSP link: what the transport library's callbacks reach.
#pragma once

#include <array>
#include <atomic>
#include <mutex>

#include "base/protocol/ICommandInterface.h"
#include "base/protocol/PauseGate.h"
#include "base/protocol/rtsp/RtpDeframer.h"
#include "base/protocol/rtsp/TransUnitMgr.h"
#include "jorm/Event.h"

namespace quorvex {

class RtspReceiver {
public:
    using StreamHeader = std::array<uint8_t, 40>;

    RtspReceiver(int32_t session, TransportMode mode);

    // On the library's threads. A message is answered with 0 or -1.
    void OnData(Bytes block);
    int32_t OnMessage(int32_t message, const char* data);

    // Fails when the time runs out or the wait is cancelled or the link stopped.
    std::optional<StreamHeader> WaitForHeader(uint32_t timeoutMs, const Event* cancel);

    void SetCallback(DATA_CALLBACK callback);
    void Enable(bool enable) { m_enabled = enable; }
    PauseGate& Gate() { return m_gate; }
    void Stop();

private:
    bool OnDescribe(const char* data);
    bool OnSsrc(const char* text);
    void OnHeartbeatTimeout();
    bool PassesFilter(Bytes block);
    void Deliver(Bytes data, uint32_t error);

    const int32_t m_session;
    const TransportMode m_mode;
    PauseGate m_gate;
    std::mutex m_dataMutex;
    RtpDeframer m_deframer;
    std::atomic<bool> m_enabled = true;
    Event m_headerOrStop;

    std::mutex m_mutex;
    std::shared_ptr<const DATA_CALLBACK> m_callback;
    std::optional<StreamHeader> m_header;
    std::optional<uint32_t> m_firstSsrc;
    uint32_t m_secondSsrc = 0;
};

}  // namespace quorvex
