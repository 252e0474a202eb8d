/* Alarm panels: arming, outputs, users and report modes. Their settings are in config/panel.h. */
#ifndef QUORVEX_PANEL_H
#define QUORVEX_PANEL_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_PANEL_ZONES {
    uint8_t byZone[512]; /**< Bit 0 of each selects its zone. */
} ZAFO_DVR_PANEL_ZONES;

typedef struct ZAFO_DVR_PANEL_NAMED_VALUE {
    uint32_t dwValue;
    char sText[16]; /**< Need not end in a zero. */
} ZAFO_DVR_PANEL_NAMED_VALUE;

/** Device types, or the protocols of one type. */
typedef struct ZAFO_DVR_PANEL_VALUE_LIST {
    uint32_t dwSize;
    uint32_t dwCount;
    ZAFO_DVR_PANEL_NAMED_VALUE struEntry[256];
    uint8_t byReserved5128[12];
} ZAFO_DVR_PANEL_VALUE_LIST;

typedef struct ZAFO_DVR_ALARM_DEVICE_USER {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint8_t byField36[16];
    ZAFO_DVR_IPADDR struAddress52;
    uint8_t byField196[6];
    uint8_t byField202[4];
    uint8_t byField206[32]; /**< Flags, each 0 or 1. */
    uint8_t byField238[32];
    uint8_t byReserved270[170];
} ZAFO_DVR_ALARM_DEVICE_USER;

typedef struct ZAFO_DVR_KEYBOARD_USER {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8[512]; /**< Flags, each 0 or 1. */
    uint8_t byReserved520[560];
} ZAFO_DVR_KEYBOARD_USER;

typedef struct ZAFO_DVR_OPERATE_USER {
    uint32_t dwSize;
    uint8_t byField4[52];
    uint8_t byReserved56[60];
} ZAFO_DVR_OPERATE_USER;

typedef struct ZAFO_DVR_AIR_CONDITION {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7[9];
} ZAFO_DVR_AIR_CONDITION;

typedef struct ZAFO_DVR_REPORT_MODE {
    uint32_t dwSize;
    uint8_t byField4[40];
} ZAFO_DVR_REPORT_MODE;

/** The answer to ZAFO_ABILITY_ALARM_HOST. */
typedef struct ZAFO_DVR_PANEL_ABILITY {
    uint32_t dwSize;
    uint16_t wField4;
    uint16_t wField6;
    uint16_t wField8;
    uint16_t wField10;
    uint16_t wField12;
    uint16_t wField14;
    uint16_t wField16;
    uint16_t wField18;
    uint16_t wField20;
    uint16_t wField22;
    uint16_t wField24;
    uint16_t wField26;
    uint16_t wField28;
    uint16_t wField30;
    uint16_t wField32;
    uint16_t wField34;
    uint16_t wField36;
    uint16_t wField38;
    uint16_t wField40;
    uint16_t wField42;
    uint16_t wField44;
    uint8_t byField46;
    uint8_t byField47;
    uint8_t byField48;
    uint8_t byField49;
    uint8_t byField50[3];  /**< Flags, each 0 or 1. */
    uint8_t byField53[13]; /**< Flags, each 0 or 1. */
    uint8_t byField66;
    uint8_t byField67;
    uint8_t byField68;
    uint8_t byField69;
    uint8_t byField70;
    uint8_t byField71;
    uint8_t byField72;
    uint8_t byField73;
    uint8_t byField74;
    uint8_t byField75;
    uint32_t dwField76;
    uint32_t dwField80;
    uint32_t dwField84;
    uint32_t dwField88;
    uint8_t byField92;
    uint8_t byField93;
    uint16_t wField94;
    uint8_t byField96;
    uint8_t byReserved97[123];
} ZAFO_DVR_PANEL_ABILITY;

/** Arms the selected zones. Every call here answers TRUE or FALSE with the reason in the last error; a null
 * record is ZAFO_ERR_PARAMETER, and a reply of the wrong size ZAFO_ERR_VERSION_MISMATCH. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSetupAlarmChan(int32_t lUserID,
                                                              const ZAFO_DVR_PANEL_ZONES* lpZones);

/** Disarms the selected zones. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostCloseAlarmChan(int32_t lUserID,
                                                              const ZAFO_DVR_PANEL_ZONES* lpZones);

/** Bypasses the selected zones. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_BypassAlarmChan(int32_t lUserID, const ZAFO_DVR_PANEL_ZONES* lpZones);

/** Ends the bypass of the selected zones. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UnBypassAlarmChan(int32_t lUserID, const ZAFO_DVR_PANEL_ZONES* lpZones);

/** Arms subsystem number dwSubSystem. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSubSystemSetupAlarmChan(int32_t lUserID, uint32_t dwSubSystem);

/** Disarms subsystem number dwSubSystem. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSubSystemCloseAlarmChan(int32_t lUserID, uint32_t dwSubSystem);

/** Starts the group bypass. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostArrayBypass(int32_t lUserID);

/** Ends the group bypass. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostArrayBypassResume(int32_t lUserID);

/** Clears an alarm. dwValue is for the panel to interpret. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostClearAlarm(int32_t lUserID, uint32_t dwValue);

/** Runs auxiliary control dwKind, 1 to 4, with dwValue1 and dwValue2 for the panel to interpret. A kind
 *  outside 1 to 4 is ZAFO_ERR_PARAMETER, with nothing sent. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostAssistantControl(int32_t lUserID, uint32_t dwKind,
                                                                uint32_t dwValue1, uint32_t dwValue2);

/** Operates a gateway. The panel interprets dwValue1 and dwValue2. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ControlGateway(int32_t lUserID, uint32_t dwValue1, uint32_t dwValue2);

/** Switches an alarm output. The panel interprets dwValue1 and dwValue2. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAlarmHostOut(int32_t lUserID, uint32_t dwValue1, uint32_t dwValue2);

/** Takes an alarm off a monitor. The panel interprets dwValue1 and dwValue2. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAlarmOffMonitor(int32_t lUserID, uint32_t dwValue1,
                                                            uint32_t dwValue2);

/** Sets air conditioner number dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAirCondition(int32_t lUserID, uint32_t dwIndex,
                                                      const ZAFO_DVR_AIR_CONDITION* lpCondition);

/** Reads the voltage of the battery into *lpVoltage, in volts. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetBatteryVoltage(int32_t lUserID, float* lpVoltage);

/** Lists the device types that the panel knows: at most 256, whatever the panel's count says. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDeviceTypeList(int32_t lUserID, ZAFO_DVR_PANEL_VALUE_LIST* lpList);

/** Lists the protocols of device type dwType. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDeviceProtoList(int32_t lUserID, uint32_t dwType,
                                                         ZAFO_DVR_PANEL_VALUE_LIST* lpList);

/** Reads user number dwIndex of the panel. dwSize is written. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAlarmDeviceUser(int32_t lUserID, uint32_t dwIndex,
                                                         ZAFO_DVR_ALARM_DEVICE_USER* lpUser);

/** Writes user number dwIndex of the panel. dwSize is not read. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAlarmDeviceUser(int32_t lUserID, uint32_t dwIndex,
                                                         const ZAFO_DVR_ALARM_DEVICE_USER* lpUser);

/** Reads keyboard user number dwIndex. dwSize is written. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetKeyboardUser(int32_t lUserID, uint32_t dwIndex,
                                                      ZAFO_DVR_KEYBOARD_USER* lpUser);

/** Writes keyboard user number dwIndex. dwSize is not read. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetKeyboardUser(int32_t lUserID, uint32_t dwIndex,
                                                      const ZAFO_DVR_KEYBOARD_USER* lpUser);

/** Reads operator number dwIndex. dwSize is written. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetOperateUser(int32_t lUserID, uint32_t dwIndex,
                                                     ZAFO_DVR_OPERATE_USER* lpUser);

/** Writes operator number dwIndex. dwSize must be the record's size, else ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetOperateUser(int32_t lUserID, uint32_t dwIndex,
                                                     const ZAFO_DVR_OPERATE_USER* lpUser);

/** Reads the report modes into dwSize bytes; ZAFO_ERR_BUFFER_TOO_SMALL if they do not fit, and
 * ZAFO_ERR_VERSION_MISMATCH if the panel sends fewer than it counts or one of another size. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostGetReportMode(int32_t lUserID, ZAFO_DVR_REPORT_MODE* lpModes,
                                                             uint32_t dwSize);

/** Writes the dwCount report modes at lpModes, up to 255. dwSize must be exactly their size in bytes, and
 * lpModes not NULL, else ZAFO_ERR_PARAMETER; a mode
 * whose dwSize is not its size is ZAFO_ERR_VERSION_MISMATCH. Nothing is sent then. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSetReportMode(int32_t lUserID, uint32_t dwCount,
                                                             const ZAFO_DVR_REPORT_MODE* lpModes,
                                                             uint32_t dwSize);

#endif
