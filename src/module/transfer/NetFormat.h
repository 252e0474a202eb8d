#pragma once

#include <quorvex/jobs.h>

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"
#include "base/session/PushStart.h"

namespace quorvex {

struct FormatProgress {
    int32_t disk = -1;
    int32_t percent = 0;
    ZAFO_FORMAT_STATE state = ZAFO_FORMAT_WAITING;
};

class CNetFormatSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    bool Start(int32_t disk);
    FormatProgress Progress() const;
    PushStart& Push() { return m_push; }

private:
    void SessionStop() override { m_link.Close(); }
    bool Listen();
    void OnReport(const Frame& report);
    void OnFailure(uint32_t error);
    void SetState(ZAFO_FORMAT_STATE state);

    mutable std::mutex m_lock;
    FormatProgress m_progress;
    SessionLink m_link{*this};
    PushStart m_push{*this, m_link};
};

using CNetFormatEngine = CBaseModule<CNetFormatSession, ModuleId::Format>;

bool Format3GStart(int32_t userId, int32_t handle, Socket& socket, const AcceptLink& accept);

}  // namespace quorvex
