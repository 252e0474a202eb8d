/* The disk arrays, virtual disks and spare disks of a recorder with a RAID controller. Each function sends
 * one command, and a NULL pointer is ZAFO_ERR_PARAMETER. A list whose count and length disagree, or that is
 * too long for its record, is ZAFO_ERR_VERSION_MISMATCH and leaves the record untouched. */
#ifndef QUORVEX_RAID_H
#define QUORVEX_RAID_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_RAID = 1134, /**< ZAFO_DVR_RAID_CFG */
    ZAFO_CFG_SET_RAID = 1135
};

typedef struct ZAFO_DVR_RAID_CFG {
    uint32_t dwSize;
    uint16_t wField4;
    uint16_t wField6;
    uint16_t wField8;
    uint16_t wField10;
    uint8_t byField12[4];
    uint16_t wField16;
    uint16_t wField18;
    uint8_t byField20;
    uint8_t byReserved21[27];
} ZAFO_DVR_RAID_CFG;

typedef struct ZAFO_DVR_ARRAY_PARAM {
    uint8_t byField0[2];
    uint16_t wField2[17];
    uint8_t byField36[17];
    uint8_t byReserved53[19];
} ZAFO_DVR_ARRAY_PARAM;

/** The device's two words, its second one first. */
typedef struct ZAFO_DVR_ARRAY_SIZE {
    uint32_t dwField0;
    uint32_t dwField4;
} ZAFO_DVR_ARRAY_SIZE;

typedef struct ZAFO_DVR_SPARE_DISK {
    uint16_t wField0;
    uint16_t wField2;
    uint8_t byField4;
    uint8_t byReserved5[7];
} ZAFO_DVR_SPARE_DISK;

typedef struct ZAFO_DVR_VD_PARAM {
    uint16_t wField0;
    uint8_t byField2[2];
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byField12[16];
    uint8_t byReserved28[16];
} ZAFO_DVR_VD_PARAM;

typedef struct ZAFO_DVR_VD_PARAM_KIND1 {
    uint32_t dwField0;
    uint32_t dwField4;
    char sField8[16];
    uint32_t dwField24;
    char sField28[32];
} ZAFO_DVR_VD_PARAM_KIND1;

typedef struct ZAFO_DVR_VD_PARAM_KIND2 {
    uint32_t dwField0;
    uint32_t dwField4;
    char sField8[16];
    uint32_t dwField24;
    ZAFO_DVR_IPADDR struAddress;
    char sField172[32];
} ZAFO_DVR_VD_PARAM_KIND2;

/** Only the member that byKind picks is read. */
typedef struct ZAFO_DVR_VD_PARAM_EX {
    uint8_t byKind; /**< 0, 1 or 2. */
    uint8_t byReserved1[3];
    union {
        ZAFO_DVR_VD_PARAM struKind0;
        ZAFO_DVR_VD_PARAM_KIND1 struKind1;
        ZAFO_DVR_VD_PARAM_KIND2 struKind2;
    } uParam;
} ZAFO_DVR_VD_PARAM_EX;

typedef struct ZAFO_DVR_PHYSICAL_DISK {
    uint16_t wField0;
    uint8_t byField2[42];
    uint32_t dwField44;
    uint32_t dwField48;
    uint8_t byField52[16];
    uint16_t wField68;
    uint8_t byReserved70[102];
} ZAFO_DVR_PHYSICAL_DISK;

typedef struct ZAFO_DVR_PHYSICAL_DISK_LIST {
    uint32_t dwSize;
    uint32_t dwCount;
    ZAFO_DVR_PHYSICAL_DISK struEntry[16];
} ZAFO_DVR_PHYSICAL_DISK_LIST;

typedef struct ZAFO_DVR_RAID_PAIR {
    uint8_t byField0[2];
    uint16_t wField2;
} ZAFO_DVR_RAID_PAIR;

typedef struct ZAFO_DVR_ARRAY {
    uint16_t wField0;
    uint8_t byField2[2];
    uint32_t dwField4[4];
    char sField20[16];
    uint8_t byField36[2];
    uint8_t byReserved38[2];
    uint16_t wField40[16];
    uint16_t wField72[16];
    ZAFO_DVR_RAID_PAIR struField104;
    uint8_t byReserved108[84];
} ZAFO_DVR_ARRAY;

typedef struct ZAFO_DVR_ARRAY_LIST {
    uint32_t dwSize;
    uint32_t dwCount;
    ZAFO_DVR_ARRAY struEntry[8];
} ZAFO_DVR_ARRAY_LIST;

typedef struct ZAFO_DVR_VIRTUAL_DISK {
    uint16_t wField0;
    uint8_t byField2[2];
    uint16_t wField4;
    uint8_t byField6[2];
    char sField8[16];
    char sField24[16];
    uint32_t dwField40[4];
    ZAFO_DVR_RAID_PAIR struField56;
    uint8_t byReserved60[4];
    uint32_t dwField64;
    ZAFO_DVR_IPADDR struAddress;
    char sField212[32];
    uint8_t byReserved244[20];
} ZAFO_DVR_VIRTUAL_DISK;

typedef struct ZAFO_DVR_VIRTUAL_DISK_LIST {
    uint32_t dwSize;
    uint32_t dwCount;
    ZAFO_DVR_VIRTUAL_DISK struEntry[128];
} ZAFO_DVR_VIRTUAL_DISK_LIST;

typedef struct ZAFO_DVR_ARRAY_SPACE {
    uint16_t wField0;
    uint8_t byField2;
    uint8_t byReserved3[5];
    uint32_t dwField8;
    uint32_t dwField12;
} ZAFO_DVR_ARRAY_SPACE;

/** Not cleared: only the count and the fields of that many entries are written. */
typedef struct ZAFO_DVR_ARRAY_SPACE_LIST {
    uint8_t byCount;
    uint8_t byReserved1[3];
    ZAFO_DVR_ARRAY_SPACE struEntry[128];
} ZAFO_DVR_ARRAY_SPACE_LIST;

/** Lists the physical disks. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPDList(int32_t lUserID, ZAFO_DVR_PHYSICAL_DISK_LIST* pList);

/** Marks a spare disk. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetSpareDisk(int32_t lUserID, const ZAFO_DVR_SPARE_DISK* pSpare);

/** Lists the arrays. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetArrayList(int32_t lUserID, ZAFO_DVR_ARRAY_LIST* pList);

/** Creates an array. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CreateArray(int32_t lUserID, const ZAFO_DVR_ARRAY_PARAM* pParam);

/** Deletes the array whose ID is dwArrayID. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelArray(int32_t lUserID, uint32_t dwArrayID);

/** Makes the device rebuild an array. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RebuildArray(int32_t lUserID, const ZAFO_DVR_ARRAY_PARAM* pParam);

/** Makes the device migrate an array. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MigrateArray(int32_t lUserID, const ZAFO_DVR_ARRAY_PARAM* pParam);

/** Gives the size that such an array would have. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CalcArraySize(int32_t lUserID, const ZAFO_DVR_ARRAY_PARAM* pParam,
                                                    ZAFO_DVR_ARRAY_SIZE* pSize);

/** Lists the space of the array whose ID is dwArrayID. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetArraySpaceAlloc(int32_t lUserID, uint32_t dwArrayID,
                                                         ZAFO_DVR_ARRAY_SPACE_LIST* pList);

/** Lists the virtual disks. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetVDList(int32_t lUserID, ZAFO_DVR_VIRTUAL_DISK_LIST* pList);

/** Creates a virtual disk. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CreateVD(int32_t lUserID, const ZAFO_DVR_VD_PARAM* pParam);

/** Creates a virtual disk of any kind. An unknown kind is ZAFO_ERR_PARAMETER, but a device below version
 * 0x04012E05 gets the record as kind 0 whatever it says. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CreateVDEx(int32_t lUserID, const ZAFO_DVR_VD_PARAM_EX* pParam);

/** Deletes the virtual disk whose ID is dwDiskID, waiting up to 15 s for the answer. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelVD(int32_t lUserID, uint32_t dwDiskID);

/** Repairs the virtual disk whose ID is dwDiskID, waiting up to 15 s for the answer. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RepairVD(int32_t lUserID, uint32_t dwDiskID);

#endif
