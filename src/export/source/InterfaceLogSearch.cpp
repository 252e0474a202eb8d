#include <quorvex/log_search.h>

#include "base/sdklog/SdkLog.h"
#include "export/SearchFrame.h"
#include "module/query/LogSelection.h"

using namespace quorvex;

namespace {

constexpr uint32_t kPeopleCountMajorType = 11;

SearchHandle FindLog(const Device& device, SearchCommand command, const std::optional<LogCondition>& cond) {
    return cond ? SearchStart(device, command, BytesOf(*cond)) : std::nullopt;
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_FindDVRLog(int32_t lUserID, int32_t lSelectMode, uint32_t dwMajorType,
                                      uint32_t dwMinorType, const ZAFO_DVR_TIME_WORDS* pStartTime,
                                      const ZAFO_DVR_TIME_WORDS* pStopTime) {
    LogInfo("ZAFO_DVR_FindDVRLog lUserID[%d] lSelectMode[%d] dwMajorType[%d] dwMinorType[%d]", lUserID,
            lSelectMode, static_cast<int32_t>(dwMajorType), static_cast<int32_t>(dwMinorType));
    return DeviceCall(lUserID, [&](Device& device) {
        return FindLog(device, SearchCommand::Log,
                       SelectLogEntries(lSelectMode, dwMajorType, dwMinorType, pStartTime, pStopTime));
    });
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextLog(int32_t lLogHandle, ZAFO_DVR_LOG_RET* pEntry) {
    LogInfo("ZAFO_DVR_FindNextLog lLogHandle[%d]", lLogHandle);
    return PollCall(lLogHandle, SearchKind::Log, pEntry);
}

int32_t ZAFO_CALL ZAFO_DVR_FindDVRLog_V30(int32_t lUserID, int32_t lSelectMode, uint32_t dwMajorType,
                                          uint32_t dwMinorType, const ZAFO_DVR_TIME_WORDS* pStartTime,
                                          const ZAFO_DVR_TIME_WORDS* pStopTime, uint32_t dwSmartLog) {
    LogInfo("ZAFO_DVR_FindDVRLog_V30");
    return DeviceCall(lUserID, [&](Device& device) {
        const auto command = dwSmartLog ? SearchCommand::SmartLog
                                        : SearchCommandFor(device, SearchCommand::Log, SearchCommand::LogV30);
        return FindLog(device, command,
                       SelectLogEntries(lSelectMode, dwMajorType, dwMinorType, pStartTime, pStopTime));
    });
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextLog_V30(int32_t lLogHandle, ZAFO_DVR_LOG_RET_V30* pEntry) {
    if (!pEntry) LogError("ZAFO_DVR_FindNextLog_V30[%d]", lLogHandle);
    return PollCall(lLogHandle, SearchKind::Log, pEntry);
}

int32_t ZAFO_CALL ZAFO_DVR_FindDVRLog_Matrix(int32_t lUserID, int32_t lSelectMode, uint32_t dwMajorType,
                                             uint32_t dwMinorType,
                                             const ZAFO_DVR_PLATFORM_LOG_INFO* pPlatform,
                                             const ZAFO_DVR_TIME_WORDS* pStartTime,
                                             const ZAFO_DVR_TIME_WORDS* pStopTime) {
    LogInfo("ZAFO_DVR_FindDVRLog_Matrix");
    return DeviceCall(lUserID, [&](Device& device) -> SearchHandle {
        auto cond = SelectLogEntries(lSelectMode, dwMajorType, dwMinorType, pStartTime, pStopTime);
        if (!cond || !Required(pPlatform)) return Failure();
        cond->platform = *pPlatform;
        return FindLog(device, SearchCommand::MatrixLog, cond);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextLog_MATRIX(int32_t lLogHandle, ZAFO_DVR_LOG_RET_V30* pEntry) {
    LogInfo("ZAFO_DVR_FindNextLog_MATRIX");
    return PollCall(lLogHandle, SearchKind::Log, pEntry);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindLogClose_V30(int32_t lLogHandle) {
    LogInfo("ZAFO_DVR_FindLogClose_V30");
    return CloseSearchCall(lLogHandle, SearchKind::Log);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindLogClose(int32_t lLogHandle) {
    return ZAFO_DVR_FindLogClose_V30(lLogHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_FindPDCInfo(int32_t lUserID, uint32_t dwChannel,
                                       const ZAFO_DVR_TIME_WORDS* pStartTime,
                                       const ZAFO_DVR_TIME_WORDS* pStopTime) {
    return ZAFO_DVR_FindDVRLog_V30(lUserID, ZAFO_LOG_SELECT_BY_TYPE_AND_TIME, kPeopleCountMajorType,
                                   dwChannel, pStartTime, pStopTime, 0);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextPDCInfo(int32_t lLogHandle, ZAFO_DVR_PDC_RET* pCount) {
    return PollCall(lLogHandle, SearchKind::Log, pCount);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindPDCClose(int32_t lLogHandle) {
    return ZAFO_DVR_FindLogClose_V30(lLogHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_FindAlarmHostLog(int32_t lUserID, int32_t lSelectMode,
                                            ZAFO_DVR_ALARMHOST_LOG_COND* pCond) {
    return DeviceCallKeepingPriorError(lUserID, [&](Device& device) -> SearchHandle {
        auto cond = Copied(pCond);
        if (!cond) return Failure();
        const bool valid = CheckAlarmHostLogCond(lSelectMode, *cond);
        Answer(pCond, *cond);
        return valid ? SearchStart(device, SearchCommand::AlarmHostLog, BytesOf(*cond)) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextAlarmHostLog(int32_t lLogHandle, ZAFO_DVR_ALARMHOST_LOG_RET* pEntry) {
    return PollCall(lLogHandle, SearchKind::Log, pEntry, OldError::Kept);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindAlarmHostLogClose(int32_t lLogHandle) {
    return ZAFO_DVR_FindLogClose_V30(lLogHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_FindFaceMatchAlarm(int32_t lUserID, const ZAFO_DVR_SNAP_PIC_COND* pCond) {
    return StartTimedSearchCall(lUserID, SearchCommand::FaceMatches, pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextFaceMatchAlarm(int32_t lLogHandle, ZAFO_DVR_FACE_MATCH_RET* pMatch) {
    return PollCall(lLogHandle, SearchKind::Log, pMatch, OldError::Kept);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindFaceMatchAlarmClose(int32_t lLogHandle) {
    return ZAFO_DVR_FindLogClose_V30(lLogHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_FindDataBase(int32_t lUserID, const ZAFO_VCA_DATABASE_FIND_COND* pCond) {
    return StartSearchCall(lUserID, SearchCommand::Databases, pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextDataBase(int32_t lLogHandle, ZAFO_VCA_DATABASE_INFO* pDatabase) {
    return PollCall(lLogHandle, SearchKind::Log, pDatabase);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindDataBaseClose(int32_t lLogHandle) {
    return ZAFO_DVR_FindLogClose_V30(lLogHandle);
}
