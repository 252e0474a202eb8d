/* A matrix's switches, alarm displays and configuration files. No dwSize is checked. */
#ifndef QUORVEX_MATRIX_CONTROL_H
#define QUORVEX_MATRIX_CONTROL_H

#include <quorvex/ptz.h>

typedef struct ZAFO_DVR_MATRIX_ALARM_SHOW_MODE {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5;
    uint16_t wField6;
    uint8_t byField8[8];
    uint8_t byField16;
    uint8_t byReserved17[3];
} ZAFO_DVR_MATRIX_ALARM_SHOW_MODE;

typedef struct ZAFO_DVR_MATRIX_SWITCH {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8[2];
    uint16_t wField10;
    uint32_t dwField12;
    uint8_t byField16[20];
} ZAFO_DVR_MATRIX_SWITCH;

typedef struct ZAFO_DVR_MATRIX_SPAN_SWITCH {
    uint8_t byField0[32];
    uint8_t byField32;
    uint8_t byField33[31];
} ZAFO_DVR_MATRIX_SPAN_SWITCH;

typedef struct ZAFO_DVR_MATRIX_SCREEN_ZOOM {
    uint32_t dwSize;
    uint32_t dwField4[6];
    uint8_t byField28;
    uint8_t byReserved29[3];
} ZAFO_DVR_MATRIX_SCREEN_ZOOM;

typedef struct ZAFO_DVR_MATRIX_CONFIG_FILE_ID {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[3];
} ZAFO_DVR_MATRIX_CONFIG_FILE_ID;

/** Sets how alarms are shown. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetAlarmShowMode(int32_t lUserID,
                                                             const ZAFO_DVR_MATRIX_ALARM_SHOW_MODE* lpMode);

/** Reads how alarms are shown. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetAlarmShowMode(int32_t lUserID,
                                                             ZAFO_DVR_MATRIX_ALARM_SHOW_MODE* lpMode);

/** Controls the showing of an alarm. bySelector and dwValue are the device's to interpret. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAlarmShowControl(int32_t lUserID, uint8_t bySelector,
                                                             uint32_t dwValue);

/** Turns to an alarm. bySelector and dwValue are the device's to interpret. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAlarmTurn(int32_t lUserID, uint8_t bySelector, uint32_t dwValue);

/** Controls the recording that is joined to an alarm. dwFirst, dwSecond, dwThird and dwFourth are the
 * device's to interpret. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmJoinedRecord(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                                        uint32_t dwThird, uint32_t dwFourth);

/** Makes a switch. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartSwitch(int32_t lUserID,
                                                        const ZAFO_DVR_MATRIX_SWITCH* lpSwitch);

/** Makes a span switch. byValue travels in place of the record's byField32. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSpanSwitch(int32_t lUserID, uint8_t byValue,
                                                       const ZAFO_DVR_MATRIX_SPAN_SWITCH* lpSwitch);

/** Zooms a screen. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ScreenZoomIn(int32_t lUserID,
                                                   const ZAFO_DVR_MATRIX_SCREEN_ZOOM* lpZoom);

/** Reads the device's two global numbers into *pFirst and *pSecond. Errors: ZAFO_ERR_PARAMETER for a NULL
 *  pointer. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetGlobalNum(int32_t lUserID, uint32_t* pFirst, uint32_t* pSecond);

/** Lists the PTZ protocols for dwSelector, a value the device interprets. With ZAFO_ERR_SPLITTER_OFFLINE the
 * call fails, but fills the list with 61 built-in protocols. A name may fill its field. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPTZProtocol_Ex(int32_t lUserID, uint32_t dwSelector,
                                                        ZAFO_DVR_PTZ_PROTOCOL_LIST* lpList);

/** Reads a configuration file into the caller's pBuffer of dwBufferSize bytes, and its length to *pLength;
 *  with a NULL pBuffer and a dwBufferSize of 0, only its length, which is 0 for no file.
 *  Errors: ZAFO_ERR_PARAMETER for a NULL lpFile or pLength, or only one of pBuffer and dwBufferSize;
 *  ZAFO_ERR_BUFFER_TOO_SMALL. After a failure *pLength holds the length the device announced, or 0 when
 *  no reply came. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetConfigFile(int32_t lUserID,
                                                          const ZAFO_DVR_MATRIX_CONFIG_FILE_ID* lpFile,
                                                          void* pBuffer, uint32_t dwBufferSize,
                                                          uint32_t* pLength);

/** Writes the dwLength bytes at pData as a configuration file. Errors: ZAFO_ERR_PARAMETER for a NULL lpFile,
 *  or no data. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetConfigFile(int32_t lUserID,
                                                          const ZAFO_DVR_MATRIX_CONFIG_FILE_ID* lpFile,
                                                          const void* pData, uint32_t dwLength);

#endif
