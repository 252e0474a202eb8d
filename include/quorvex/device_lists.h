/* Lists and states that a device produces on request. Each call fails with ZAFO_ERR_PARAMETER for a NULL
 * record, and with ZAFO_ERR_VERSION_MISMATCH for a reply whose length or count is wrong. */
#ifndef QUORVEX_DEVICE_LISTS_H
#define QUORVEX_DEVICE_LISTS_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_DISK_ENTRY {
    uint32_t dwField0;
    uint8_t byField4[32];
    uint32_t dwField36;
    uint8_t byReserved40[12];
} ZAFO_DVR_DISK_ENTRY;

typedef struct ZAFO_DVR_DISK_LIST {
    uint32_t dwSize;
    uint32_t dwCount;
    ZAFO_DVR_DISK_ENTRY struEntry[256];
} ZAFO_DVR_DISK_LIST;

/** A device that this one has discovered on its network. */
typedef struct ZAFO_DVR_FENDO_INFO {
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField144;
    uint16_t wField146;
    uint8_t byField148[48];
    uint8_t byField196[12];
    uint8_t byField208[4];
    uint16_t wField212;
    uint8_t byField214[4];
    uint8_t byField218[2];
    ZAFO_DVR_IPADDR struAddress220;
    ZAFO_DVR_IPADDR struAddress364;
    ZAFO_DVR_IPADDR struAddress508;
    ZAFO_DVR_IPADDR struAddress652;
    uint8_t byField796;
    uint8_t byField797;
    uint8_t byReserved798[158];
} ZAFO_DVR_FENDO_INFO;

typedef struct ZAFO_DVR_FENDO_INFO_LIST {
    uint32_t dwSize;
    uint32_t dwCount;
    uint8_t byReserved8[4];
    ZAFO_DVR_FENDO_INFO struEntry[256];
} ZAFO_DVR_FENDO_INFO_LIST;

/** sField0 travels in Base64, of which only 16 characters fit: those of its first 12. */
typedef struct ZAFO_DVR_FENDO_UPDATE_HEAD {
    char sField0[16];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField160;
} ZAFO_DVR_FENDO_UPDATE_HEAD;

typedef struct ZAFO_DVR_IPC_PROTOCOL {
    uint32_t dwNumber;
    char sName[16];
} ZAFO_DVR_IPC_PROTOCOL;

typedef struct ZAFO_DVR_IPC_PROTOCOL_LIST {
    uint32_t dwSize;
    uint32_t dwCount;
    ZAFO_DVR_IPC_PROTOCOL struEntry[50];
    uint8_t byField1008[8];
} ZAFO_DVR_IPC_PROTOCOL_LIST;

typedef struct ZAFO_DVR_UPNP_MAPPING {
    uint32_t dwField0;
    uint16_t wField4;
    uint16_t wField6;
    uint32_t dwField8;
    ZAFO_DVR_IPADDR struAddress1;
    ZAFO_DVR_IPADDR struAddress2;
    uint8_t byReserved300[16];
} ZAFO_DVR_UPNP_MAPPING;

typedef struct ZAFO_DVR_UPNP_NAT_STATE {
    ZAFO_DVR_UPNP_MAPPING struMapping[12];
} ZAFO_DVR_UPNP_NAT_STATE;

typedef struct ZAFO_DVR_MOBILE_DEV_STATUS {
    uint32_t dwSize;
    uint8_t byField4[64];
} ZAFO_DVR_MOBILE_DEV_STATUS;

/**
 * Lists the disks. It waits up to 30 seconds. Entries beyond dwCount, and byReserved40 of each entry, are
 * not written.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDiskList(int32_t lUserID, ZAFO_DVR_DISK_LIST* lpList);

/**
 * Lists the devices that this one has discovered. byReserved8, entries beyond dwCount and the last 158 bytes
 * of each entry are not written.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetFendoInfoList(int32_t lUserID, ZAFO_DVR_FENDO_INFO_LIST* lpList);

/** Has the device change the settings of one that it has discovered. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateFendoInfo(int32_t lUserID,
                                                      const ZAFO_DVR_FENDO_UPDATE_HEAD* lpHead,
                                                      const ZAFO_DVR_FENDO_INFO* lpInfo);

/**
 * Lists the IP-camera protocols that the device can use; three usual ones when it can't say, and then the
 * entries behind them are not written.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetIPCProtoList(int32_t lUserID, ZAFO_DVR_IPC_PROTOCOL_LIST* lpList);

/**
 * Reads the state of the device's UPnP port mappings. What a short reply lacks reads as zero; byReserved300
 * of each mapping is not written.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetUpnpNatState(int32_t lUserID, ZAFO_DVR_UPNP_NAT_STATE* lpState);

/** Reads the status of mobile-network channel dwChannel. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetMobileDevStatus(int32_t lUserID, uint32_t dwChannel,
                                                         ZAFO_DVR_MOBILE_DEV_STATUS* lpStatus);

/** The same as ZAFO_DVR_GetDeviceConfig, under another name. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDeviceStatus(int32_t lUserID, uint32_t dwCommand, uint32_t dwCount,
                                                      const void* lpInBuffer, uint32_t dwInBufferSize,
                                                      uint32_t* lpStatusList, void* lpOutBuffer,
                                                      uint32_t dwOutBufferSize);

#endif
