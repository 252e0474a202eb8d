#include "module/backup/BackupSession.h"

#include <quorvex/backup.h>

#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

bool IsFinal(uint32_t status) {
    return status == ZAFO_BACKUP_FINISHED || status == ZAFO_BACKUP_FINISHED_101 ||
           (status >= ZAFO_BACKUP_FAILED && status <= ZAFO_BACKUP_LAST_FAILURE);
}

}  // namespace

bool CBackupSession::Start(const BackupRequest& request) {
    return m_link.Open(request.command, request.body) &&
           m_link.Receive({.onFrame = [this](const Frame& frame) { OnStatus(frame.code); },
                           .onLost = [this](uint32_t) { OnLost(); }});
}

void CBackupSession::OnStatus(uint32_t status) {
    m_status = status;
    LogDebug("nStatus  = %d", static_cast<int32_t>(status));
    if (IsFinal(status)) m_link.Close();
}

void CBackupSession::OnLost() {
    m_status = ZAFO_BACKUP_FAILED;
    PostException(ZAFO_EXCEPTION_BACKUP);
    m_link.Close();
}

}  // namespace quorvex
