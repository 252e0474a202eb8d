/* Interrogation-room recorders: disc writing (CDW), picture-in-picture (PIP) and stream keys. Each function
 * sends one command. A NULL pointer is ZAFO_ERR_PARAMETER. The forms that name a room serve older devices
 * too, which have only one. File uploads are in file_upload.h. */
#ifndef QUORVEX_INQUEST_H
#define QUORVEX_INQUEST_H

#include <quorvex/shapes.h>

#define ZAFO_STREAM_KEY_SIZE 16

typedef struct ZAFO_DVR_INQUEST_ROOM {
    uint8_t byRoomIndex;
    uint8_t byReserved1[23];
} ZAFO_DVR_INQUEST_ROOM;

typedef struct ZAFO_DVR_INQUEST_CDRW_SCHEME {
    uint32_t dwSize; /**< sizeof this record. Not checked. */
    uint32_t dwField4;
    uint32_t dwField8[64];
    uint32_t dwField264;
    uint8_t byReserved268[24];
    uint32_t dwField292;
    uint32_t dwField296;
    uint32_t dwField300;
    uint8_t byField304[64];
} ZAFO_DVR_INQUEST_CDRW_SCHEME;

typedef struct ZAFO_DVR_INQUEST_FILE {
    char sFileName[36];
    uint32_t dwFileLength;
} ZAFO_DVR_INQUEST_FILE;

typedef struct ZAFO_DVR_INQUEST_FILE_LIST {
    uint32_t dwFileCount; /**< 0 is ZAFO_ERR_PARAMETER. */
    ZAFO_DVR_INQUEST_FILE struFile[20];
    uint32_t dwField804;
    uint32_t dwField808;
} ZAFO_DVR_INQUEST_FILE_LIST;

typedef struct ZAFO_DVR_INQUEST_CDW_ENTRY {
    uint32_t dwField0[5];
    uint8_t byField20;
    uint8_t byReserved21[3];
} ZAFO_DVR_INQUEST_CDW_ENTRY;

typedef struct ZAFO_DVR_INQUEST_CDW_STATE {
    uint32_t dwField0;
    ZAFO_DVR_INQUEST_CDW_ENTRY struEntry[4];
    uint16_t wField100;
    uint8_t byField102[5];
    uint8_t byReserved107[17];
} ZAFO_DVR_INQUEST_CDW_STATE;

typedef struct ZAFO_DVR_INQUEST_PIP_ENTRY {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint16_t wField4;
    uint16_t wField6;
} ZAFO_DVR_INQUEST_PIP_ENTRY;

typedef struct ZAFO_DVR_INQUEST_PIP_STATUS {
    uint8_t byField0[3];
    uint8_t byReserved3;
    ZAFO_DVR_INQUEST_PIP_ENTRY struEntry[3];
} ZAFO_DVR_INQUEST_PIP_STATUS;

typedef struct ZAFO_DVR_INQUEST_PIP_ENTRY_V40 {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint16_t wField4;
    uint16_t wField6;
    uint16_t wField8;
    uint16_t wField10;
    uint8_t byReserved12[32];
} ZAFO_DVR_INQUEST_PIP_ENTRY_V40;

typedef struct ZAFO_DVR_INQUEST_PIP_STATUS_V40 {
    uint32_t dwSize; /**< A set needs sizeof this record. A get leaves 0 here. */
    uint8_t byField4[3];
    uint8_t byField7; /**< 3 from a device that has only three entries. */
    uint8_t byReserved8[32];
    ZAFO_DVR_INQUEST_PIP_ENTRY_V40 struEntry[16];
} ZAFO_DVR_INQUEST_PIP_STATUS_V40;

typedef struct ZAFO_DVR_INQUEST_SECRET_KEY {
    uint8_t byKey[ZAFO_STREAM_KEY_SIZE];
    uint8_t byReserved16[64];
} ZAFO_DVR_INQUEST_SECRET_KEY;

typedef struct ZAFO_DVR_INQUEST_SYSTEM_BLOCK {
    uint8_t byField0[32];
    uint8_t byField32; /**< Carried only when byField33 is 0 or 1. */
    uint8_t byField33;
    uint8_t byField34;
    uint8_t byField35;
    uint8_t byField36;
    uint8_t byReserved37[11];
} ZAFO_DVR_INQUEST_SYSTEM_BLOCK;

typedef struct ZAFO_DVR_INQUEST_SYSTEM_INFO {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
    uint16_t wField12;
    uint16_t wField14;
    uint8_t byReserved16[28];
    uint16_t wField44;
    uint16_t wField46;
    uint8_t byReserved48[28];
    uint32_t dwField76;
    uint8_t byReserved80[120];
    ZAFO_DVR_INQUEST_SYSTEM_BLOCK struBlock[2];
    uint8_t byReserved296[24];
} ZAFO_DVR_INQUEST_SYSTEM_INFO;

typedef struct ZAFO_DVR_INQUEST_MESSAGE {
    char sMessage[44];
} ZAFO_DVR_INQUEST_MESSAGE;

typedef struct ZAFO_DVR_INQUEST_DEVICE_VERSION {
    uint8_t byVersion[4];
    uint8_t byReserved4[60];
} ZAFO_DVR_INQUEST_DEVICE_VERSION;

/** Reads the disc-writing scheme. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetCDRWScheme(int32_t lUserID,
                                                           ZAFO_DVR_INQUEST_CDRW_SCHEME* pScheme);

/** Sets the disc-writing scheme. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetCDRWScheme(int32_t lUserID,
                                                           const ZAFO_DVR_INQUEST_CDRW_SCHEME* pScheme);

/** Deletes files from the recorder. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestDeleteFile(int32_t lUserID,
                                                        const ZAFO_DVR_INQUEST_FILE_LIST* pFiles);

/** Deletes files of a room. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestDeleteFile_V30(int32_t lUserID,
                                                            const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                            const ZAFO_DVR_INQUEST_FILE_LIST* pFiles);

/** Writes files to disc. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestCDWByFile(int32_t lUserID,
                                                       const ZAFO_DVR_INQUEST_FILE_LIST* pFiles);

/** Starts writing to disc. The device gets dwValue as it is. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStartCDW(int32_t lUserID, uint32_t dwValue);

/** Stops writing to disc. The device gets dwValue as it is. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStopCDW(int32_t lUserID, uint32_t dwValue);

/** As ZAFO_DVR_InquestStartCDW, for a room. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStartCDW_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                          uint32_t dwValue);

/** As ZAFO_DVR_InquestStopCDW, for a room. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStopCDW_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                         uint32_t dwValue);

/** Reads the state of the disc writers, which may take a minute. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetCDWState(int32_t lUserID, ZAFO_DVR_INQUEST_CDW_STATE* pState);

/** As ZAFO_DVR_InquestGetCDWState, for a room. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetCDWState_V30(int32_t lUserID,
                                                             const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                             ZAFO_DVR_INQUEST_CDW_STATE* pState);

/** Reads the picture-in-picture layout. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetPIPStatus(int32_t lUserID,
                                                          ZAFO_DVR_INQUEST_PIP_STATUS* pStatus);

/** Sets the picture-in-picture layout. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetPIPStatus(int32_t lUserID,
                                                          const ZAFO_DVR_INQUEST_PIP_STATUS* pStatus);

/** Reads the layout of a room. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetPIPStatus_V30(int32_t lUserID,
                                                              const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                              ZAFO_DVR_INQUEST_PIP_STATUS* pStatus);

/** Sets the layout of a room. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetPIPStatus_V30(int32_t lUserID,
                                                              const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                              const ZAFO_DVR_INQUEST_PIP_STATUS* pStatus);

/** Reads a layout of up to 16 pictures. An older device fills the first three entries. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetPIPStatus_V40(int32_t lUserID,
                                                              const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                              ZAFO_DVR_INQUEST_PIP_STATUS_V40* pStatus);

/** Sets a layout of up to 16 pictures. An older device gets the first three entries. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetPIPStatus_V40(int32_t lUserID,
                                                              const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                              const ZAFO_DVR_INQUEST_PIP_STATUS_V40* pStatus);

/** Gives in *pResult the device's word on its stream key. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestCheckSecretKey(int32_t lUserID, uint32_t* pResult);

/** Sets the key with which the device encrypts its streams. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetSecretKey(int32_t lUserID,
                                                          const ZAFO_DVR_INQUEST_SECRET_KEY* pKey);

/** Sets the encryption of a stream. The device gets dwFirst and dwSecond as they are. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStreamEncrypt(int32_t lUserID, uint32_t dwFirst,
                                                           uint32_t dwSecond);

/** Gives in *pState the encryption state of the stream that dwValue names to the device. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetEncryptState(int32_t lUserID, uint32_t dwValue,
                                                             uint32_t* pState);

/** Reads the system description. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetSystemInfo(int32_t lUserID,
                                                           ZAFO_DVR_INQUEST_SYSTEM_INFO* pInfo);

/** Sets the system description. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSetSystemInfo(int32_t lUserID,
                                                           const ZAFO_DVR_INQUEST_SYSTEM_INFO* pInfo);

/** Sends a message to a room. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestSendMessage(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                         const ZAFO_DVR_INQUEST_MESSAGE* pMessage);

/** Gives the recorder's version: 1.1 for one too old to tell, and zeros for another kind of device. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetDeviceVersion(int32_t lUserID,
                                                              ZAFO_DVR_INQUEST_DEVICE_VERSION* pVersion);

/** Sets the ZAFO_STREAM_KEY_SIZE bytes at pKey (NULL is ZAFO_ERR_PARAMETER) with which this user's live views
 * and playbacks are decrypted. Nothing is sent. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetSDKSecretKey(int32_t lUserID, const void* pKey);

#endif
