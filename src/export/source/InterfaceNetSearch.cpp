#include <quorvex/search.h>

#include "base/sdklog/SdkLog.h"
#include "export/SearchFrame.h"
#include "module/query/FileRecords.h"
#include "module/tools/FileFetch.h"

using namespace quorvex;

namespace {

using FileCondition = ZAFO_DVR_FILE_SEARCH_COND_V40;

SearchHandle FindFiles(const Device& device, uint32_t channel, uint32_t fileType, uint32_t useCard,
                       const char* card, const ZAFO_DVR_TIME_WORDS* start, const ZAFO_DVR_TIME_WORDS* stop) {
    const auto span = ReadTimeSpan(start, stop);
    if (!span || (useCard && !Required(card))) return Failure();
    FileCondition cond{};
    cond.dwChannel = channel;
    cond.dwFileType = fileType;
    cond.dwUseCard = useCard;
    if (useCard) SetText(cond.sCardNumber, {card, strnlen(card, sizeof cond.sCardNumber)});
    cond.struStartTime = span->start;
    cond.struStopTime = span->stop;
    return SearchStart(device, SearchCommand::Files, BytesOf(cond));
}

SearchHandle FindFiles(const Device& device, const FileCondition& cond) {
    if (!CheckTimesOf(cond)) return Failure();
    return SearchStart(device, SearchCommandFor(device, SearchCommand::Files, SearchCommand::FilesV30),
                       BytesOf(cond));
}

FileCondition Widened(const ZAFO_DVR_FILE_SEARCH_COND& older) {
    FileCondition cond{};
    cond.dwChannel = older.dwChannel;
    cond.dwFileType = older.dwFileType;
    cond.dwLocked = older.dwLocked;
    cond.dwUseCard = older.dwUseCard;
    CopyBytes(MutableBytesOf(cond.sCardNumber), BytesOf(older.sCardNumber));
    cond.struStartTime = older.struStartTime;
    cond.struStopTime = older.struStopTime;
    return cond;
}

template <typename FileRecord>
int32_t PollNumberedFile(int32_t handle, FileRecord* target) {
    const int32_t status = PollCall(handle, SearchKind::File, target);
    if (status != ZAFO_FIND_RECORD) return status;
    FileRecord file = *Copied(target);
    if constexpr (std::same_as<FileRecord, ZAFO_DVR_FILE_SEARCH_RET_V40>) {
        if (file.byField186 != 0) return status;
    }
    file.byNameNumber = NumberOfFileName(TextOf(file.sFileName));
    Answer(target, file);
    return status;
}

template <typename FileRecord>
int32_t PollFileLoggingFailure(int32_t handle, FileRecord* target) {
    const int32_t status = PollNumberedFile(handle, target);
    if (target && status < 0) LogError("[ZAFO_DVR_FindNextFile_V30] SearchNext FAILED, handle=%d", handle);
    return status;
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_FindFile(int32_t lUserID, uint32_t dwChannel, uint32_t dwFileType,
                                    const ZAFO_DVR_TIME_WORDS* pStartTime,
                                    const ZAFO_DVR_TIME_WORDS* pStopTime) {
    LogInfo("ZAFO_DVR_FindFile UserID[%d]Channel[%d]FileType[%d]", lUserID, static_cast<int32_t>(dwChannel),
            static_cast<int32_t>(dwFileType));
    return DeviceCall(lUserID, [&](Device& device) {
        return FindFiles(device, dwChannel, dwFileType, 0, nullptr, pStartTime, pStopTime);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_FindFileByCard(int32_t lUserID, uint32_t dwChannel, uint32_t dwFileType,
                                          uint32_t dwUseCard, const char* sCardNumber,
                                          const ZAFO_DVR_TIME_WORDS* pStartTime,
                                          const ZAFO_DVR_TIME_WORDS* pStopTime) {
    LogInfo("ZAFO_DVR_FindFileByCard lUserID[%d] Channel[%d] FileType[%d]", lUserID,
            static_cast<int32_t>(dwChannel), static_cast<int32_t>(dwFileType));
    return DeviceCall(lUserID, [&](Device& device) {
        return FindFiles(device, dwChannel, dwFileType, dwUseCard, sCardNumber, pStartTime, pStopTime);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_FindFile_V30(int32_t lUserID, const ZAFO_DVR_FILE_SEARCH_COND* pCond) {
    LogInfo("ZAFO_DVR_FindFile_V30 lUserID[%d]", lUserID);
    return DeviceCall(lUserID, [&](Device& device) {
        const auto cond = Copied(pCond);
        return cond ? FindFiles(device, Widened(*cond)) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_FindFile_V40(int32_t lUserID, const ZAFO_DVR_FILE_SEARCH_COND_V40* pCond) {
    LogInfo("ZAFO_DVR_FindFile_V40 lUserID[%d]", lUserID);
    return DeviceCall(lUserID, [&](Device& device) {
        const auto cond = Copied(pCond);
        return cond ? FindFiles(device, *cond) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextFile(int32_t lFindHandle, ZAFO_DVR_FILE_SEARCH_RET* pFile) {
    LogInfo("ZAFO_DVR_FindNextFile lFindHandle [%d]", lFindHandle);
    return PollCall(lFindHandle, SearchKind::File, pFile);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextFile_Card(int32_t lFindHandle, ZAFO_DVR_FILE_SEARCH_RET_CARD* pFile) {
    LogInfo("ZAFO_DVR_FindNextFile_Card lFindHandle[%d]", lFindHandle);
    return PollCall(lFindHandle, SearchKind::File, pFile);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextFile_V30(int32_t lFindHandle, ZAFO_DVR_FILE_SEARCH_RET_V30* pFile) {
    return PollFileLoggingFailure(lFindHandle, pFile);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextFile_V40(int32_t lFindHandle, ZAFO_DVR_FILE_SEARCH_RET_V40* pFile) {
    return PollFileLoggingFailure(lFindHandle, pFile);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindClose_V30(int32_t lFindHandle) {
    LogInfo("ZAFO_DVR_FindClose_V30 lFindHandle[%d]", lFindHandle);
    return CloseSearchCall(lFindHandle, SearchKind::File);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindClose(int32_t lFindHandle) {
    return ZAFO_DVR_FindClose_V30(lFindHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_FindFile_PCNVR(int32_t lUserID, const ZAFO_DVR_NVR_FILE_SEARCH_COND* pCond) {
    return LibraryCall(
        [&] { return SearchStart(lUserID, SearchCommand::NvrFiles, BytesAt(pCond, sizeof *pCond)); });
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextFile_PCNVR(int32_t lFindHandle, ZAFO_DVR_NVR_FILE_SEARCH_RET* pFile) {
    const int32_t status = PollNumberedFile(lFindHandle, pFile);
    if (status >= 0) LogInfo("ZAFO_DVR_FindNextFile_V30[%d] out", lFindHandle);
    return status;
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindClose_PCNVR(int32_t lFindHandle) {
    return ZAFO_DVR_FindClose_V30(lFindHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_FindFileByEvent(int32_t lUserID, const ZAFO_DVR_EVENT_SEARCH_COND* pCond) {
    LogInfo("ZAFO_DVR_FindFileByEvent");
    const int32_t handle = StartTimedSearchCall(lUserID, SearchCommand::Events, pCond);
    if (handle < 0) LogDebug("NetSearchFini need recv headlen but[%u]", LastError());
    return handle;
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextEvent(int32_t lFindHandle, ZAFO_DVR_EVENT_SEARCH_RET* pEvent) {
    LogInfo("ZAFO_DVR_FindNextEvent");
    return PollCall(lFindHandle, SearchKind::File, pEvent);
}

int32_t ZAFO_CALL ZAFO_DVR_SmartSearch(int32_t lUserID, const ZAFO_DVR_SMART_SEARCH_COND* pCond) {
    return StartTimedSearchCall(lUserID, SearchCommand::Smart, pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_SearchNextInfo(int32_t lFindHandle, ZAFO_DVR_SMART_SEARCH_RET* pSpan) {
    return PollCall(lFindHandle, SearchKind::File, pSpan);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopSearch(int32_t lFindHandle) {
    return ZAFO_DVR_FindClose_V30(lFindHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_FindPicture(int32_t lUserID, const ZAFO_DVR_PICTURE_SEARCH_COND* pCond) {
    LogInfo("FindPicture lUserID[%d]", lUserID);
    return StartTimedSearchCall(lUserID, SearchCommand::Pictures, pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextPicture(int32_t lFindHandle, ZAFO_DVR_PICTURE_SEARCH_RET* pPicture) {
    LogInfo("ZAFO_DVR_FindNextPicture");
    return PollCall(lFindHandle, SearchKind::File, pPicture);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseFindPicture(int32_t lFindHandle) {
    return ZAFO_DVR_FindClose_V30(lFindHandle);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPicture(int32_t lUserID, const char* sPictureName, const char* sPath) {
    return LibraryCall([&] {
        return Required(sPictureName, sPath) && WithDevice(lUserID, [&](Device& device) {
                   return GetStoredPicture(device, sPictureName, sPath);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPicture_V30(int32_t lUserID, const char* sPictureName, void* pBuffer,
                                            uint32_t dwBufferSize, uint32_t* pLength) {
    return LibraryCall([&]() -> bool {
        const bool usable = pBuffer ? dwBufferSize > 0 : dwBufferSize == 0 && pLength;
        if (!sPictureName || !usable) return Fail(ZAFO_ERR_PARAMETER);
        return WithDevice(lUserID, [&](Device& device) {
            return GetStoredPicture(device, sPictureName, MutableBytesAt(pBuffer, dwBufferSize), pLength);
        });
    });
}

int32_t ZAFO_CALL ZAFO_DVR_FindRecordLabel(int32_t lUserID, const ZAFO_DVR_LABEL_SEARCH_COND* pCond) {
    return StartSearchCall(lUserID, SearchCommand::Labels, pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextLabel(int32_t lFindHandle, ZAFO_DVR_LABEL_SEARCH_RET* pLabel) {
    return PollCall(lFindHandle, SearchKind::File, pLabel, OldError::Kept);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopFindLabel(int32_t lFindHandle) {
    return ZAFO_DVR_FindClose_V30(lFindHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_FindIpSanDirectory(int32_t lUserID, const ZAFO_DVR_DIRECTORY_SEARCH_COND* pCond) {
    return StartSearchCall(lUserID, SearchCommand::Directories, pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextDirectory(int32_t lFindHandle, ZAFO_DVR_DIRECTORY_SEARCH_RET* pDirectory) {
    return PollCall(lFindHandle, SearchKind::File, pDirectory);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindDirectoryClose(int32_t lFindHandle) {
    return ZAFO_DVR_FindClose_V30(lFindHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_InquestFindFile(int32_t lUserID) {
    LogInfo("ZAFO_DVR_InquestFindFile");
    const ZAFO_DVR_INQUEST_SEARCH_COND none{};
    return StartSearchCall(lUserID, SearchCommand::InquestFiles, &none);
}

int32_t ZAFO_CALL ZAFO_DVR_InquestFindFile_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_SEARCH_COND* pCond) {
    LogInfo("ZAFO_DVR_InquestFindFile");
    return DeviceCall(lUserID, [&](Device& device) {
        const auto command =
            SearchCommandFor(device, SearchCommand::InquestFiles, SearchCommand::InquestFilesV30);
        return SearchStart(device, command, BytesAt(pCond, sizeof *pCond));
    });
}

int32_t ZAFO_CALL ZAFO_DVR_InquestFindNextFile(int32_t lFindHandle, ZAFO_DVR_INQUEST_FILE_RET* pFile) {
    LogInfo("ZAFO_DVR_InquestFindNextFile");
    return PollCall(lFindHandle, SearchKind::File, pFile);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestFindClose(int32_t lFindHandle) {
    return ZAFO_DVR_FindClose_V30(lFindHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_FindBlackList(int32_t lUserID, const ZAFO_VCA_BLACKLIST_COND* pCond) {
    return StartSearchCall(lUserID, SearchCommand::BlackList, pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextBlackList(int32_t lFindHandle, ZAFO_VCA_BLACKLIST_INFO* pInfo) {
    return PollCall(lFindHandle, SearchKind::File, pInfo);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindBlackListClose(int32_t lFindHandle) {
    return ZAFO_DVR_FindClose_V30(lFindHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_FindSnapPicture(int32_t lUserID, const ZAFO_DVR_SNAP_PIC_COND* pCond) {
    return StartSearchCall(lUserID, SearchCommand::Snapshots, pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_AdvanceFindSnapPicture(int32_t lUserID,
                                                  const ZAFO_DVR_SNAP_PIC_ADVANCED_COND* pCond) {
    return StartSearchCall(lUserID, SearchCommand::SnapshotsAdvanced, pCond);
}

int32_t ZAFO_CALL ZAFO_DVR_FindNextSnapPic(int32_t lFindHandle, ZAFO_DVR_SNAP_PIC_INFO* pPicture) {
    return PollCall(lFindHandle, SearchKind::File, pPicture);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindSnapPicClose(int32_t lFindHandle) {
    return ZAFO_DVR_FindClose_V30(lFindHandle);
}
