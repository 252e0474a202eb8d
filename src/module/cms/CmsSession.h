// The connection over which a device registered. It carries all commands to that device, one at a time, and
// the device's heartbeats and own messages.
#pragma once

#include <condition_variable>
#include <deque>

#include "base/baseengine/BaseModule.h"
#include "base/protocol/PushModeCarrier.h"
#include "base/session/SessionLink.h"
#include "module/cms/Heartbeat.h"
#include "module/cms/PushFrame.h"

namespace quorvex {

class CCmsSession : public CBaseSession {
public:
    CCmsSession(std::shared_ptr<User> user, const ZAFO_DVR_PUSH_DEVICE_INFO& device,
                const ZAFO_DVR_PUSH_HEARTBEAT_PARAM& heartbeat);
    CCmsSession(const CCmsSession&) = delete;
    CCmsSession& operator=(const CCmsSession&) = delete;
    ~CCmsSession() override;

    bool StartCms();
    // Gives the login its handle and takes the socket. No command overtakes the answer that `accept` sends.
    bool LinkToDevice(Socket& socket, const std::function<bool()>& accept);

    bool SendCommandUseHeartLink(uint32_t command, Bytes body, RECV_BUF& reply);

    const ZAFO_DVR_PUSH_DEVICE_INFO& Device() const { return m_device; }

private:
    struct Exchange {
        uint32_t command = 0;
        uint32_t sequence = 0;
        std::optional<Buffer> reply;
    };

    void SessionStop() override;

    std::optional<Buffer> SendAndWait(uint32_t command, Bytes body);

    void AppendCmsData(Bytes chunk);
    void ProcessCmsRecv(Bytes bytes);
    void ProcessReply(Bytes bytes);
    void ProcessCmsAlarm(Bytes body);
    void AcknowledgeInTurn(const PushFrame& frame, Job then);

    void OnData(Bytes chunk);
    void OnError(uint32_t error);
    void MarkLinkGone();
    bool OnSilence();
    uint32_t CheckIntervalMs() const;
    void CheckHeartbeat();
    void CountSilence();

    void AnnounceGone();
    void Tell(Job call);
    void TellApplication();

    const std::shared_ptr<User> m_user;
    ZAFO_DVR_PUSH_DEVICE_INFO m_device;  // with the password, which is wiped with the session

    std::mutex m_turn;  // held for a whole command
    uint32_t m_sequence = 0;

    std::mutex m_lock;
    std::condition_variable m_replied;
    std::optional<Exchange> m_exchange;
    bool m_linkGone = false;  // no reply can arrive any more
    Heartbeat m_heartbeat;
    std::deque<Job> m_calls;
    bool m_telling = false;

    Buffer m_received;  // the link's own
    SessionLink m_link{*this};
};

using CCmsEngine = CBaseModule<CCmsSession, ModuleId::Cms>;

PushModeCarrier& GetCmsEngine();

}  // namespace quorvex
