/* The running state of a device. */
#ifndef QUORVEX_WORK_STATE_H
#define QUORVEX_WORK_STATE_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_DISK_STATE {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
} ZAFO_DVR_DISK_STATE;

typedef struct ZAFO_DVR_CHANNEL_STATE {
    uint8_t byState[3];
    uint8_t byReserved3;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwClientIPv4[6]; /**< The first number is in the low byte. */
} ZAFO_DVR_CHANNEL_STATE;

typedef struct ZAFO_DVR_WORKSTATE {
    uint32_t dwDeviceState;
    ZAFO_DVR_DISK_STATE struDisk[16];
    ZAFO_DVR_CHANNEL_STATE struChannel[16];
    uint8_t byAlarmIn[16];
    uint8_t byAlarmOut[4];
    uint32_t dwField792;
} ZAFO_DVR_WORKSTATE;

typedef struct ZAFO_DVR_CHANNEL_STATE_V30 {
    uint8_t byState[3];
    uint8_t byReserved3;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_DVR_IPADDR struClient[6];
    uint32_t dwField876;
    uint8_t byField880;
    uint8_t byReserved881[11];
} ZAFO_DVR_CHANNEL_STATE_V30;

typedef struct ZAFO_DVR_WORKSTATE_V30 {
    uint32_t dwDeviceState;
    ZAFO_DVR_DISK_STATE struDisk[33];
    ZAFO_DVR_CHANNEL_STATE_V30 struChannel[64];
    uint8_t byAlarmIn[160];
    uint8_t byAlarmOut[96];
    uint32_t dwField57744;
    uint8_t byFlag[2]; /**< 0 or 1; 0xFF for a device before version 3.0. */
    uint8_t byReserved57750[10];
} ZAFO_DVR_WORKSTATE_V30;

typedef struct ZAFO_VCA_CHANNEL_WORKSTATUS {
    uint8_t byField0;
    uint8_t byReserved1[3];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField148;
    uint16_t wField150;
    uint8_t byField152;
    uint8_t byReserved153[19];
} ZAFO_VCA_CHANNEL_WORKSTATUS;

typedef struct ZAFO_VCA_DEV_WORKSTATUS {
    uint32_t dwSize;
    uint8_t byState[2];
    ZAFO_VCA_CHANNEL_WORKSTATUS struChannel[16];
    uint8_t byReserved2758[162];
} ZAFO_VCA_DEV_WORKSTATUS;

/** Reads the state of a recorder's disks, channels and alarms. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRWorkState(int32_t lUserID, ZAFO_DVR_WORKSTATE* pState);

/** The same for up to 64 channels. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRWorkState_V30(int32_t lUserID, ZAFO_DVR_WORKSTATE_V30* pState);

/** Reads the state of an analysis device's channels. Another record length is ZAFO_ERR_VERSION_MISMATCH. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetVcaDevWorkState(int32_t lUserID, ZAFO_VCA_DEV_WORKSTATUS* pState);

#endif
