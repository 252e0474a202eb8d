/* Arming: a device pushes its alarms over a link that stays open. They reach the message callback of
 * callbacks.h, in order, on a thread that several links share: so keep the callback short. */
#ifndef QUORVEX_ALARM_H
#define QUORVEX_ALARM_H

#include <quorvex/callbacks.h>
#include <quorvex/capture_alarms.h>
#include <quorvex/device_alarms.h>
#include <quorvex/panel_alarms.h>

/** The lCommand of a message callback, with the record that its buffer begins with. Copies of a record's
 * pictures follow it, and count in the length. */
typedef enum ZAFO_MESSAGE_COMMAND {
    ZAFO_MESSAGE_ALARM = 0x1100,           /**< ZAFO_DVR_ALARM_INFO */
    ZAFO_MESSAGE_1102 = 0x1102,            /**< ZAFO_DVR_ALARM_1102_INFO */
    ZAFO_MESSAGE_1103 = 0x1103,            /**< ZAFO_DVR_ALARM_1103_INFO */
    ZAFO_MESSAGE_1104 = 0x1104,            /**< ZAFO_DVR_ALARM_1104_INFO */
    ZAFO_MESSAGE_1105 = 0x1105,            /**< ZAFO_DVR_ALARM_1105_INFO */
    ZAFO_MESSAGE_1106 = 0x1106,            /**< ZAFO_DVR_ALARM_1106_INFO */
    ZAFO_MESSAGE_1107 = 0x1107,            /**< ZAFO_DVR_ALARM_1107_INFO */
    ZAFO_MESSAGE_1110 = 0x1110,            /**< ZAFO_DVR_ALARM_1110_INFO */
    ZAFO_MESSAGE_1111 = 0x1111,            /**< ZAFO_DVR_ALARM_1111_INFO */
    ZAFO_MESSAGE_FACE_SNAP = 0x1112,       /**< ZAFO_DVR_FACE_SNAP_RESULT */
    ZAFO_MESSAGE_1113 = 0x1113,            /**< ZAFO_DVR_ALARM_1113_INFO */
    ZAFO_MESSAGE_1114 = 0x1114,            /**< ZAFO_DVR_ALARM_1114_INFO */
    ZAFO_MESSAGE_1115 = 0x1115,            /**< ZAFO_DVR_ALARM_1115_INFO */
    ZAFO_MESSAGE_SENSOR_1120 = 0x1120,     /**< ZAFO_DVR_SENSOR_ALARM */
    ZAFO_MESSAGE_SENSOR_1121 = 0x1121,     /**< ZAFO_DVR_SENSOR_ALARM */
    ZAFO_MESSAGE_1122 = 0x1122,            /**< ZAFO_DVR_ALARM_1122_INFO */
    ZAFO_MESSAGE_1123 = 0x1123,            /**< ZAFO_DVR_ALARM_1123_INFO */
    ZAFO_MESSAGE_1125 = 0x1125,            /**< ZAFO_DVR_ALARM_1125_INFO */
    ZAFO_MESSAGE_1126 = 0x1126,            /**< ZAFO_DVR_ALARM_1126_INFO */
    ZAFO_MESSAGE_1127 = 0x1127,            /**< ZAFO_DVR_ALARM_1127_INFO */
    ZAFO_MESSAGE_1128 = 0x1128,            /**< ZAFO_DVR_ALARM_1128_INFO */
    ZAFO_MESSAGE_1129 = 0x1129,            /**< ZAFO_DVR_ALARM_1129_INFO */
    ZAFO_MESSAGE_1150 = 0x1150,            /**< ZAFO_DVR_ALARM_1150_INFO */
    ZAFO_MESSAGE_1151 = 0x1151,            /**< ZAFO_DVR_ALARM_1151_INFO */
    ZAFO_MESSAGE_TEXT_ALARM = 0x1200,      /**< ZAFO_DVR_TEXT_ALARM_INFO */
    ZAFO_MESSAGE_TEXT_ALARM_V30 = 0x1201,  /**< ZAFO_DVR_TEXT_ALARM_INFO_V30 */
    ZAFO_MESSAGE_GPS = 0x1202,             /**< ZAFO_DVR_GPS_ALARM */
    ZAFO_MESSAGE_TRADE = 0x1500,           /**< The bytes as the device sent them. */
    ZAFO_MESSAGE_SNAP = 0x2800,            /**< ZAFO_DVR_SNAP_RESULT */
    ZAFO_MESSAGE_2810 = 0x2810,            /**< ZAFO_DVR_ALARM_2810_INFO */
    ZAFO_MESSAGE_AUX_ALARM = 0x2820,       /**< ZAFO_DVR_AUX_ALARM_RESULT */
    ZAFO_MESSAGE_2900 = 0x2900,            /**< ZAFO_DVR_ALARM_2900_INFO */
    ZAFO_MESSAGE_FACE_SNAP_MATCH = 0x2902, /**< ZAFO_DVR_FACE_SNAP_MATCH_RESULT */
    ZAFO_MESSAGE_3050 = 0x3050,            /**< ZAFO_DVR_ALARM_3050_INFO */
    ZAFO_MESSAGE_3051 = 0x3051,            /**< ZAFO_DVR_ALARM_3051_INFO */
    ZAFO_MESSAGE_3052 = 0x3052,            /**< ZAFO_DVR_ALARM_3052_INFO */
    ZAFO_MESSAGE_ITS_GATE_FACE = 0x3053,   /**< ZAFO_DVR_ITS_GATE_FACE_INFO */
    ZAFO_MESSAGE_3056 = 0x3056,            /**< ZAFO_DVR_ALARM_3056_INFO */
    ZAFO_MESSAGE_3057 = 0x3057,            /**< ZAFO_DVR_ALARM_3057_INFO */
    ZAFO_MESSAGE_ALARM_V30 = 0x4000,       /**< ZAFO_DVR_ALARM_INFO_V30 */
    ZAFO_MESSAGE_IP_ALARM = 0x4001,        /**< ZAFO_DVR_IP_ALARM_INFO */
    ZAFO_MESSAGE_IP_ALARM_V31 = 0x4002,    /**< ZAFO_DVR_IP_ALARM_INFO_V31 */
    ZAFO_MESSAGE_DEFEND_DEV = 0x4004,      /**< ZAFO_DVR_DEFEND_DEV_ALARM */
    ZAFO_MESSAGE_4005 = 0x4005,            /**< ZAFO_DVR_ALARM_4005_INFO */
    ZAFO_MESSAGE_4500 = 0x4500,            /**< ZAFO_DVR_ALARM_4500_INFO */
    ZAFO_MESSAGE_4520 = 0x4520,            /**< ZAFO_DVR_ALARM_4520_INFO */
    ZAFO_MESSAGE_5000 = 0x5000,            /**< ZAFO_DVR_ALARM_5000_INFO */
    ZAFO_MESSAGE_5001 = 0x5001,            /**< ZAFO_DVR_ALARM_5001_INFO */
    ZAFO_MESSAGE_5100 = 0x5100,            /**< ZAFO_DVR_ALARM_5100_INFO */
    ZAFO_MESSAGE_VQD_DIAGNOSE = 0x6000,    /**< ZAFO_DVR_VQD_DIAGNOSE_INFO */
    ZAFO_MESSAGE_6001 = 0x6001             /**< ZAFO_DVR_ALARM_6001_INFO, in push.h */
} ZAFO_MESSAGE_COMMAND;

/** Options for the device. With 0 and 1, one that can asks for each ZAFO_MESSAGE_3050 to be acknowledged,
 * which the library does. */
typedef struct ZAFO_DVR_ARMING_PARAM {
    uint32_t dwSize; /**< sizeof this record. With any other value the options count as 0. */
    uint8_t byOption1;
    uint8_t byOption2;
    uint8_t byReserved6[14];
} ZAFO_DVR_ARMING_PARAM;

/** Arms a device, and returns a handle or ZAFO_INVALID_HANDLE. pParam may be NULL. Up to 1024 links can be
 * armed; one more is ZAFO_ERR_TOO_MANY_SESSIONS.
 *
 *  A link that breaks or stays silent is armed again: ZAFO_EXCEPTION_ALARM_RECONNECTING comes before each
 * attempt and ZAFO_EXCEPTION_ALARM_RECONNECTED after the last. With reconnection switched off,
 * ZAFO_EXCEPTION_ALARM repeats until the handle is closed. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_SetupAlarmChan_V41(int32_t lUserID, const ZAFO_DVR_ARMING_PARAM* pParam);

/** The same without options. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_SetupAlarmChan_V30(int32_t lUserID);

/** The same with the oldest arming command, whatever the device's version. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_SetupAlarmChan(int32_t lUserID);

/** Closes an armed link. It waits for a delivery of the link that is running on another thread, and no alarm
 * of it is delivered afterwards. It may be called from a callback. A handle that is not open is
 * ZAFO_ERR_CALL_ORDER; one that another thread is closing fails and leaves the last error as it was. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseAlarmChan_V30(int32_t lAlarmHandle);

/** The same as ZAFO_DVR_CloseAlarmChan_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseAlarmChan(int32_t lAlarmHandle);

#endif
