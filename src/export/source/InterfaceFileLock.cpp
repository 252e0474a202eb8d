#include <quorvex/recordings.h>

#include "base/wire/DeviceRequest.h"
#include "export/ExportFrame.h"
#include "module/vod/RecordingRecords.h"

using namespace quorvex;

namespace {

constexpr uint32_t kLockByName = 0x30112;
constexpr uint32_t kUnlockByName = 0x30113;
constexpr uint32_t kLockByTime = 0x30114;
constexpr uint32_t kUnlockByTime = 0x30115;
constexpr uint32_t kLockStream = 0x30118;
constexpr uint32_t kUnlockStream = 0x30119;

ZAFO_BOOL SendName(int32_t userId, uint32_t command, const char* name) {
    constexpr size_t kLongestName = 100;
    return LibraryCall([&]() -> bool {
        if (!name || std::strlen(name) > kLongestName) return Fail(ZAFO_ERR_PARAMETER);
        return WithDevice(
            userId, [&](Device& device) { return SimpleCommandToDvr(device, command, BytesOfText(name)); });
    });
}

template <size_t Size, typename Condition>
ZAFO_BOOL SendSpan(int32_t userId, uint32_t command, RecordMap<Size, Condition> map,
                   const Condition* condition, ZAFO_DVR_LOCK_TIME_RANGE* range) {
    return DeviceCallKeepingPriorError(userId, [&](Device& device) -> bool {
        if (!Required(condition, range)) return false;
        if (condition->dwSize != sizeof *condition || range->dwSize != sizeof *range)
            return Fail(ZAFO_ERR_PARAMETER);
        return DeviceRequest(device, command)
            .Record(map, condition)
            .Read(ConvertLockTimeRange, range, ShortReply::ZeroFilled);
    });
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LockFileByName(int32_t lUserID, const char* sFileName) {
    return SendName(lUserID, kLockByName, sFileName);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UnlockFileByName(int32_t lUserID, const char* sFileName) {
    return SendName(lUserID, kUnlockByName, sFileName);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LockFileByNameV40(int32_t lUserID, ZAFO_BOOL bLock,
                                               const ZAFO_DVR_LOCK_NAME_COND* pCond) {
    return LibraryCall([&] {
        return Required(pCond) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, bLock ? kLockByName : kUnlockByName)
                       .Record(ConvertLockNameCond, pCond)
                       .Send();
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LockFileByTime(int32_t lUserID, const ZAFO_DVR_LOCK_TIME_COND* pCond,
                                            ZAFO_DVR_LOCK_TIME_RANGE* pRange) {
    return SendSpan(lUserID, kLockByTime, ConvertLockFileCond, pCond, pRange);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UnlockFileByTime(int32_t lUserID, const ZAFO_DVR_LOCK_TIME_COND* pCond,
                                              ZAFO_DVR_LOCK_TIME_RANGE* pRange) {
    return SendSpan(lUserID, kUnlockByTime, ConvertLockFileCond, pCond, pRange);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LockStreamFileByTime(int32_t lUserID, const ZAFO_DVR_LOCK_STREAM_COND* pCond,
                                                  ZAFO_DVR_LOCK_TIME_RANGE* pRange) {
    return SendSpan(lUserID, kLockStream, ConvertLockStreamFileCond, pCond, pRange);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UnlockStreamFileByTime(int32_t lUserID, const ZAFO_DVR_LOCK_STREAM_COND* pCond,
                                                    ZAFO_DVR_LOCK_TIME_RANGE* pRange) {
    return SendSpan(lUserID, kUnlockStream, ConvertLockStreamFileCond, pCond, pRange);
}
