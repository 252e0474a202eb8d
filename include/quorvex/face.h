/* A device's black list, face detection, and face and snapshot databases. */
#ifndef QUORVEX_FACE_H
#define QUORVEX_FACE_H

#include <quorvex/face_records.h>

/*
 * Uploads: a picture whose address is NULL travels as zeros, and a request of 2 GB or more is
 * ZAFO_ERR_PARAMETER.
 *
 * Downloads: the caller puts the address of a buffer of ZAFO_FACE_PICTURE_BUFFER_SIZE bytes in each pPicture
 * that it wants filled, and NULL in the others. The length members are results only. A reply shorter than its
 * record is ZAFO_ERR_VERSION_MISMATCH, and one that lacks the pictures it announces is ZAFO_ERR_BAD_DATA.
 * After a failure nothing has been written.
 */

/** Adds a person and their pictures to the black list. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddBlackList(int32_t lUserID, int32_t lChannel,
                                                   const ZAFO_VCA_BLACKLIST_ENTRY* lpEntry);

/** Replaces an entry of the black list. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateBlackList(int32_t lUserID, int32_t lChannel,
                                                      const ZAFO_VCA_BLACKLIST_ENTRY* lpEntry);

/** Adds a person with one picture to the black list. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FastAddBlackList(int32_t lUserID, int32_t lChannel,
                                                       const ZAFO_VCA_BLACKLIST_FAST_ENTRY* lpEntry);

/** Deletes the entry of the black list whose ID is dwEntryID. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelBlackList(int32_t lUserID, int32_t lChannel, uint32_t dwEntryID);

/** Downloads the pictures of the black list's entry dwEntryID. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetBlackListPicture(int32_t lUserID, uint32_t dwEntryID,
                                                          ZAFO_VCA_BLACKLIST_PICTURES* lpPictures);

/** Uploads an image, and downloads the faces that the device finds in it. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DetectImage(int32_t lUserID, const ZAFO_VCA_DETECT_IMAGE_COND* lpCond,
                                                  ZAFO_VCA_DETECT_IMAGE_RESULT* lpResult);

/** Downloads the two pictures of a picture model. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPictureModel(int32_t lUserID, const ZAFO_VCA_PICTURE_MODEL* lpCond,
                                                      ZAFO_VCA_MODEL_PICTURES* lpResult);

/** Downloads the two pictures of a face match. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetFaceMatchPic(int32_t lUserID,
                                                      const ZAFO_VCA_FACE_MATCH_PIC_COND* lpCond,
                                                      ZAFO_VCA_FACE_MATCH_PICTURES* lpResult);

/** Downloads the picture of a match record. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindMatchPicture(int32_t lUserID, const ZAFO_VCA_MATCH_PIC_COND* lpCond,
                                                       ZAFO_VCA_MATCH_PICTURE* lpResult);

/**
 * Downloads a channel's background picture into the caller's pBuffer of ZAFO_FACE_PICTURE_BUFFER_SIZE bytes,
 * and gives its length, 0 for none, in *pLength. Errors: ZAFO_ERR_PARAMETER for a NULL pointer.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindBackgroundPic(int32_t lUserID, int32_t lChannel, uint8_t* pBuffer,
                                                        uint32_t* pLength);

/** Creates a face database. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddDataBase(int32_t lUserID, const ZAFO_VCA_DATABASE_INFO* lpDatabase);

/** Changes a face database's description. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateDataBase(int32_t lUserID,
                                                     const ZAFO_VCA_DATABASE_INFO* lpDatabase);

/** Deletes a face database. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DeleteDataBase(int32_t lUserID,
                                                     const ZAFO_VCA_DATABASE_DELETE_COND* lpCond);

/** Adds a record to face database dwDatabaseID. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddFaceDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                                      const ZAFO_VCA_FACE_RECORD* lpRecord);

/** Replaces a record of face database dwDatabaseID. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateFaceDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                                         const ZAFO_VCA_FACE_RECORD* lpRecord);

/** Deletes the records of face database dwDatabaseID that lpCond names. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DeleteFaceDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                                         const ZAFO_VCA_FACE_DELETE_COND* lpCond);

/** Deletes the records of snapshot database dwDatabaseID that lpCond names. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DeleteSnapDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                                         const ZAFO_VCA_SNAP_DELETE_COND* lpCond);

/** Adds a record and its picture to face database dwDatabaseID. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FastAddFaceDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                                          const ZAFO_VCA_FACE_FAST_RECORD* lpRecord);

/** A search's progress once it has ended. Before that it is 0, or what the device last reported. */
enum { ZAFO_DB_SEARCH_FINISHED = 100, ZAFO_DB_SEARCH_FAILED = 400 };

/**
 * Gets one result of a search, on a thread of the library. pResult holds the search's result record and then
 * its picture, and is valid only during the call. dwTotal is the number of results that the device has
 * announced, or 0. dwReserved is 0.
 */
typedef void(ZAFO_CALL* ZAFO_DB_SEARCH_CALLBACK)(int32_t lHandle, uint32_t dwReserved, uint32_t dwTotal,
                                                 const void* pResult, uint32_t dwLength, void* pUser);

/**
 * Lists the records of a face database that fit a person. Each result is a ZAFO_VCA_FACE_INQUIRE_RESULT;
 * cbResult may be NULL. Returns a handle for ZAFO_DVR_StopSearchDB, or -1.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_InquireFaceDBRecord(int32_t lUserID,
                                                        const ZAFO_VCA_FACE_INQUIRE_COND* lpCond,
                                                        ZAFO_DB_SEARCH_CALLBACK cbResult, void* pUser);

/**
 * Searches a face database for a face. Each result is a ZAFO_VCA_FACE_SEARCH_RESULT; cbResult may be NULL.
 * Returns a handle for ZAFO_DVR_StopSearchDB, or -1.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_SearchFaceDB(int32_t lUserID, const ZAFO_VCA_FACE_SEARCH_COND* lpCond,
                                                 ZAFO_DB_SEARCH_CALLBACK cbResult, void* pUser);

/**
 * Lists the records of snapshot database dwDatabaseID that fit a condition. Each result is a
 * ZAFO_VCA_SNAP_INQUIRE_RESULT; cbResult may be NULL. Returns a handle for ZAFO_DVR_StopSearchDB, or -1.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_InquireSnapDBRecord(int32_t lUserID, uint32_t dwDatabaseID,
                                                        const ZAFO_VCA_SNAP_RECORD* lpCond,
                                                        ZAFO_DB_SEARCH_CALLBACK cbResult, void* pUser);

/**
 * Searches a snapshot database for a face. Each result is a ZAFO_VCA_SNAP_SEARCH_RESULT; cbResult may be
 * NULL. Returns a handle for ZAFO_DVR_StopSearchDB, or -1.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_SearchSnapDB(int32_t lUserID, const ZAFO_VCA_SNAP_SEARCH_COND* lpCond,
                                                 ZAFO_DB_SEARCH_CALLBACK cbResult, void* pUser);

/** Gives the progress of a search of any of the four kinds in *pProgress, which must not be NULL. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetInquireFaceDBProgress(int32_t lHandle, uint32_t* pProgress);

/** The same as ZAFO_DVR_GetInquireFaceDBProgress. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSearchFaceDBProgress(int32_t lHandle, uint32_t* pProgress);

/** The same as ZAFO_DVR_GetInquireFaceDBProgress. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetInquireSnapDBProgress(int32_t lHandle, uint32_t* pProgress);

/** The same as ZAFO_DVR_GetInquireFaceDBProgress. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSearchSnapDBProgress(int32_t lHandle, uint32_t* pProgress);

/** Ends a search and frees its handle. A search that has finished or failed needs this too. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopSearchDB(int32_t lHandle);

#endif
