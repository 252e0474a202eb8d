#include <quorvex/face.h>

#include "base/wire/DeviceRequest.h"
#include "export/ExportFrame.h"
#include "module/vcaface/DatabaseRecords.h"
#include "module/vcaface/FaceSearchSession.h"
#include "module/vcaface/PictureCalls.h"

using namespace quorvex;

namespace {

constexpr uint32_t kDelBlackList = 0x115008;
constexpr uint32_t kAddDataBase = 0x11501E;
constexpr uint32_t kUpdateDataBase = 0x115020;
constexpr uint32_t kDeleteDataBase = 0x115021;
constexpr uint32_t kAddFaceDBRecord = 0x115016;
constexpr uint32_t kUpdateFaceDBRecord = 0x115019;
constexpr uint32_t kDeleteFaceDBRecord = 0x11501A;
constexpr uint32_t kDeleteSnapDBRecord = 0x115023;

ZAFO_BOOL GetProgress(int32_t handle, uint32_t* progress) {
    return SessionCall<CFaceSearchEngine>(handle,
                                          [&](auto& search) { return Answer(progress, search.Progress()); });
}

std::optional<int32_t> SearchDatabase(int32_t userId, const FaceSearchKind& kind,
                                      std::optional<uint32_t> databaseId, Bytes condition,
                                      ZAFO_DB_SEARCH_CALLBACK callback, void* user) {
    const auto request = FaceSearchRequest(kind, databaseId, condition);
    if (!request) return Failure();
    return WithDevice(
        userId, [&](Device& device) { return StartFaceSearch(device, kind, *request, callback, user); });
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddBlackList(int32_t lUserID, int32_t lChannel,
                                          const ZAFO_VCA_BLACKLIST_ENTRY* lpEntry) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpEntry) && AddBlackList(device, lChannel, lpEntry);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateBlackList(int32_t lUserID, int32_t lChannel,
                                             const ZAFO_VCA_BLACKLIST_ENTRY* lpEntry) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpEntry) && UpdateBlackList(device, lChannel, lpEntry);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FastAddBlackList(int32_t lUserID, int32_t lChannel,
                                              const ZAFO_VCA_BLACKLIST_FAST_ENTRY* lpEntry) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpEntry) && FastAddBlackList(device, lChannel, lpEntry);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelBlackList(int32_t lUserID, int32_t lChannel, uint32_t dwEntryID) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kDelBlackList).Word(lChannel).Word(dwEntryID).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetBlackListPicture(int32_t lUserID, uint32_t dwEntryID,
                                                 ZAFO_VCA_BLACKLIST_PICTURES* lpPictures) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpPictures) && GetBlackListPicture(device, dwEntryID, lpPictures);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DetectImage(int32_t lUserID, const ZAFO_VCA_DETECT_IMAGE_COND* lpCond,
                                         ZAFO_VCA_DETECT_IMAGE_RESULT* lpResult) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpCond, lpResult) && DetectImage(device, lpCond, lpResult);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPictureModel(int32_t lUserID, const ZAFO_VCA_PICTURE_MODEL* lpCond,
                                             ZAFO_VCA_MODEL_PICTURES* lpResult) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpCond, lpResult) && GetPictureModel(device, lpCond, lpResult);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetFaceMatchPic(int32_t lUserID, const ZAFO_VCA_FACE_MATCH_PIC_COND* lpCond,
                                             ZAFO_VCA_FACE_MATCH_PICTURES* lpResult) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpCond, lpResult) && GetFaceMatchPic(device, lpCond, lpResult);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindMatchPicture(int32_t lUserID, const ZAFO_VCA_MATCH_PIC_COND* lpCond,
                                              ZAFO_VCA_MATCH_PICTURE* lpResult) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpCond, lpResult) && FindMatchPicture(device, lpCond, lpResult);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindBackgroundPic(int32_t lUserID, int32_t lChannel, uint8_t* pBuffer,
                                               uint32_t* pLength) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pBuffer, pLength) && FindBackgroundPic(device, lChannel, pBuffer, pLength);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddDataBase(int32_t lUserID, const ZAFO_VCA_DATABASE_INFO* lpDatabase) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kAddDataBase).Record(ConvertDataBaseInfo, lpDatabase).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateDataBase(int32_t lUserID, const ZAFO_VCA_DATABASE_INFO* lpDatabase) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kUpdateDataBase).Record(ConvertDataBaseInfo, lpDatabase).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DeleteDataBase(int32_t lUserID, const ZAFO_VCA_DATABASE_DELETE_COND* lpCond) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kDeleteDataBase).Record(ConvertDataBaseDeleteCond, lpCond).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddFaceDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                             const ZAFO_VCA_FACE_RECORD* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kAddFaceDBRecord)
            .Word(dwDatabaseID)
            .Record(ConvertFaceDBRecord, lpRecord)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateFaceDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                                const ZAFO_VCA_FACE_RECORD* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kUpdateFaceDBRecord)
            .Word(dwDatabaseID)
            .Record(ConvertFaceDBRecord, lpRecord)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DeleteFaceDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                                const ZAFO_VCA_FACE_DELETE_COND* lpCond) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kDeleteFaceDBRecord)
            .Word(dwDatabaseID)
            .Record(ConvertFaceDBDeleteCond, lpCond)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DeleteSnapDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                                const ZAFO_VCA_SNAP_DELETE_COND* lpCond) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kDeleteSnapDBRecord)
            .Word(dwDatabaseID)
            .Record(ConvertSnapDBDeleteCond, lpCond)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FastAddFaceDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                                 const ZAFO_VCA_FACE_FAST_RECORD* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpRecord) && FastAddFaceDBRecord(device, dwDatabaseID, lpRecord);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_InquireFaceDBRecord(int32_t lUserID, const ZAFO_VCA_FACE_INQUIRE_COND* lpCond,
                                               ZAFO_DB_SEARCH_CALLBACK cbResult, void* pUser) {
    return LibraryCall([&] {
        return SearchDatabase(lUserID, kInquireFaceDBRecord, {}, BytesAt(lpCond, sizeof *lpCond), cbResult,
                              pUser);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_SearchFaceDB(int32_t lUserID, const ZAFO_VCA_FACE_SEARCH_COND* lpCond,
                                        ZAFO_DB_SEARCH_CALLBACK cbResult, void* pUser) {
    return LibraryCall([&] {
        return SearchDatabase(lUserID, kSearchFaceDB, {}, BytesAt(lpCond, sizeof *lpCond), cbResult, pUser);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_InquireSnapDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                               const ZAFO_VCA_SNAP_RECORD* lpCond,
                                               ZAFO_DB_SEARCH_CALLBACK cbResult, void* pUser) {
    return LibraryCall([&] {
        return SearchDatabase(lUserID, kInquireSnapDBRecord, dwDatabaseID, BytesAt(lpCond, sizeof *lpCond),
                              cbResult, pUser);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_SearchSnapDB(int32_t lUserID, const ZAFO_VCA_SNAP_SEARCH_COND* lpCond,
                                        ZAFO_DB_SEARCH_CALLBACK cbResult, void* pUser) {
    return LibraryCall([&] {
        return SearchDatabase(lUserID, kSearchSnapDB, {}, BytesAt(lpCond, sizeof *lpCond), cbResult, pUser);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetInquireFaceDBProgress(int32_t lHandle, uint32_t* pProgress) {
    return GetProgress(lHandle, pProgress);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSearchFaceDBProgress(int32_t lHandle, uint32_t* pProgress) {
    return GetProgress(lHandle, pProgress);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetInquireSnapDBProgress(int32_t lHandle, uint32_t* pProgress) {
    return GetProgress(lHandle, pProgress);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSearchSnapDBProgress(int32_t lHandle, uint32_t* pProgress) {
    return GetProgress(lHandle, pProgress);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopSearchDB(int32_t lHandle) {
    return LibraryCall([&] { return CFaceSearchEngine::Stop(lHandle); });
}
