// Follows a backup that the device carries out by itself.
#pragma once

#include "base/baseengine/BaseModule.h"
#include "base/session/SessionLink.h"
#include "module/backup/BackupRequest.h"

namespace quorvex {

class CBackupSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;
    bool Start(const BackupRequest& request);
    uint32_t GetBackupProgress() const { return m_status; }

private:
    void SessionStop() override { m_link.Close(); }
    void OnStatus(uint32_t status);
    void OnLost();

    std::atomic<uint32_t> m_status = 0;
    SessionLink m_link{*this};
};

using CBackupEngine = CBaseModule<CBackupSession, ModuleId::Backup>;

}  // namespace quorvex
