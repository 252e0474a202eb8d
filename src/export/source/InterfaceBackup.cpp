#include <quorvex/backup.h>

#include "base/globalcontrol/DeviceTime.h"
#include "export/ExportFrame.h"
#include "module/backup/BackupSession.h"

using namespace quorvex;

namespace {

// The record is checked before the user.
std::optional<Device> FindDevice(const void* record, int32_t userId) {
    if (!Required(record)) return Failure();
    return Device::Find(userId);
}

std::optional<int32_t> BackupStart(const Device& device, uint32_t kind, const void* record, size_t size) {
    const std::optional<BackupRequest> request = BuildBackupRequest(kind, BytesAt(record, size));
    if (!request) return Failure();
    return StartSession<CBackupEngine>(device, *request);
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_Backup(int32_t lUserID, uint32_t dwKind, const void* pCond, uint32_t dwSize) {
    return LibraryCall([&]() -> std::optional<int32_t> {
        const std::optional<Device> device = FindDevice(pCond, lUserID);
        if (!device) return Failure();
        return BackupStart(*device, dwKind, pCond, dwSize);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_BackupByName(int32_t lUserID, const ZAFO_DVR_BACKUP_NAME_COND* pCond) {
    return ZAFO_DVR_Backup(lUserID, ZAFO_BACKUP_BY_NAME, pCond, sizeof *pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_BackupByTime(int32_t lUserID, const ZAFO_DVR_BACKUP_TIME_COND* pCond) {
    return LibraryCall([&]() -> std::optional<int32_t> {
        const std::optional<Device> device = FindDevice(pCond, lUserID);
        if (!device) return Failure();
        if (!CheckTimePair(pCond->struStartTime, pCond->struStopTime)) return Fail(ZAFO_ERR_PARAMETER);
        return BackupStart(*device, ZAFO_BACKUP_BY_TIME, pCond, sizeof *pCond);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_BackupPicture(int32_t lUserID, const ZAFO_DVR_BACKUP_PICTURE_COND* pCond) {
    return ZAFO_DVR_Backup(lUserID, ZAFO_BACKUP_PICTURES, pCond, sizeof *pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_InquestResumeEvent(int32_t lUserID, const ZAFO_DVR_INQUEST_RESUME_COND* pCond) {
    return ZAFO_DVR_Backup(lUserID, ZAFO_BACKUP_INQUEST_RESUME, pCond, sizeof *pCond);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetBackupProgress(int32_t lHandle, uint32_t* pStatus) {
    return LibraryCall([&] {
        return Required(pStatus) && CBackupEngine::With(lHandle, [&](auto& session) {
                   return Answer(pStatus, session.GetBackupProgress());
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetResumeProgress(int32_t lHandle, uint32_t* pStatus) {
    return ZAFO_DVR_GetBackupProgress(lHandle, pStatus);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopBackup(int32_t lHandle) {
    return LibraryCall([&] { return CBackupEngine::Stop(lHandle); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStopResume(int32_t lHandle) {
    return ZAFO_DVR_StopBackup(lHandle);
}
