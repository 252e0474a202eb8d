/* What a device is: its model, serial number, firmware and counts. */
#ifndef QUORVEX_CONFIG_IDENTITY_H
#define QUORVEX_CONFIG_IDENTITY_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_IDENTITY = 100, /**< ZAFO_DVR_IDENTITY_CFG */
    ZAFO_CFG_SET_IDENTITY = 101,
    /** ZAFO_DVR_IDENTITY_EX_CFG; works on older devices too, which leave byField132, byField134[2] and
     *  byField164[1..15] as the caller left them. */
    ZAFO_CFG_GET_IDENTITY_EX = 1100,
    ZAFO_CFG_SET_IDENTITY_EX = 1101
};

/** What both generations of the record hold. */
typedef struct ZAFO_DVR_IDENTITY {
    uint8_t byField0[32];
    uint32_t dwField32;
    uint32_t dwField36;
    char sSerialNumber[48];
    /** Major and minor in the two high bytes or, when the highest is 0, in the second and the lowest. */
    uint32_t dwFirmwareVersion;
    uint32_t dwBuildDate; /**< 0x00YYMMDD */
    uint32_t dwField96[4];
    uint8_t byField112[6];
    uint8_t byDiskCount;
    uint8_t byDeviceType; /**< 0 when the type needs 16 bits. */
    uint8_t byAnalogChannelCount;
    uint8_t byFirstChannel;
    uint8_t byField122[6];
} ZAFO_DVR_IDENTITY;

typedef struct ZAFO_DVR_IDENTITY_CFG {
    uint32_t dwSize;
    ZAFO_DVR_IDENTITY struIdentity;
} ZAFO_DVR_IDENTITY_CFG;

typedef struct ZAFO_DVR_IDENTITY_EX_CFG {
    uint32_t dwSize; /**< An older device reports the size of ZAFO_DVR_IDENTITY_CFG, and accepts either. */
    ZAFO_DVR_IDENTITY struIdentity;
    uint8_t byField132;
    uint8_t byFeatures; /**< Bits, as given at login. */
    uint8_t byField134[3];
    uint8_t byCapability; /**< Bits, as given at login. */
    uint16_t wDeviceType;
    char sModelName[24];
    uint8_t byField164[16];
} ZAFO_DVR_IDENTITY_EX_CFG;

#endif
