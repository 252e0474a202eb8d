/* The boards of a large matrix, the matrices united with it, and their cameras, monitors and trunks.
 * A get clears its record first, and a reply of the wrong length is ZAFO_ERR_VERSION_MISMATCH. A set does not
 * check dwSize. An address that does not parse travels as 0.0.0.0. */
#ifndef QUORVEX_MATRIX_SYSTEMS_H
#define QUORVEX_MATRIX_SYSTEMS_H

#include <quorvex/decoder_sources.h>
#include <quorvex/matrix_resources.h>
#include <quorvex/subsystems.h>

typedef ZAFO_DVR_SUBSYSTEM_TABLE ZAFO_DVR_MATRIX_SUB_SYSTEM_INFO;

/** Of its addresses, only the IPv4 texts travel. */
typedef struct ZAFO_DVR_UNITED_MATRIX_ENTRY {
    uint8_t byField0[12];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byField158[6];
    ZAFO_DVR_IPADDR struSecondAddress;
    ZAFO_DVR_IPADDR struThirdAddress;
    uint8_t byField452[32];
    uint8_t byField484[16];
    uint8_t byField500[64];
    uint8_t byField564[64];
    uint8_t byField628[48];
    uint8_t byField676[16];
} ZAFO_DVR_UNITED_MATRIX_ENTRY;

typedef struct ZAFO_DVR_MATRIX_UNITED_MATRIX_INFO {
    uint32_t dwSize;
    ZAFO_DVR_UNITED_MATRIX_ENTRY struMatrices[8];
    uint8_t byField5540[32];
} ZAFO_DVR_MATRIX_UNITED_MATRIX_INFO;

typedef struct ZAFO_DVR_UNITED_MATRIX_MEMBERS {
    uint32_t dwSize;
    ZAFO_DVR_UNITED_MATRIX_MEMBER struField4;
    ZAFO_DVR_UNITED_MATRIX_MEMBER struField168[4];
    ZAFO_DVR_UNITED_MATRIX_MEMBER struField824[8];
    uint8_t byField2136[32];
} ZAFO_DVR_UNITED_MATRIX_MEMBERS;

typedef struct ZAFO_DVR_MATRIX_GATEWAY {
    uint16_t wField0;
    uint16_t wField2;
    uint8_t byField4[4];
    uint8_t byField8[32];
} ZAFO_DVR_MATRIX_GATEWAY;

typedef struct ZAFO_DVR_MATRIX_GATEWAY_INFO {
    uint32_t dwSize;
    ZAFO_DVR_MATRIX_GATEWAY struGateways[1024];
    uint8_t byField40964[32];
} ZAFO_DVR_MATRIX_GATEWAY_INFO;

typedef struct ZAFO_DVR_JOIN_ENTRY {
    uint8_t byField0[4];
    uint8_t byField4[32];
    uint8_t byField36[8];
} ZAFO_DVR_JOIN_ENTRY;

/** From an older device, bySubSystem is the entry's place, or 255 when its first byte is 0. */
typedef struct ZAFO_DVR_JOIN_ENTRY_V40 {
    uint8_t byField0[4];
    uint8_t byField4[32];
    uint8_t byField36;
    uint8_t bySubSystem;
    uint8_t byField38;
    uint8_t byField39;
    uint8_t byField40[64];
} ZAFO_DVR_JOIN_ENTRY_V40;

typedef struct ZAFO_DVR_JOIN_SLOT {
    uint8_t byField0[4];
    uint8_t byField4;
    uint8_t byField5[15];
} ZAFO_DVR_JOIN_SLOT;

typedef struct ZAFO_DVR_JOIN_ENTRY_V41 {
    uint8_t byField0[4];
    ZAFO_DVR_JOIN_SLOT struSlots[32];
    uint8_t byField644;
    uint8_t bySubSystem;
    uint8_t byField646;
    uint8_t byField647[64];
    uint8_t byField711;
} ZAFO_DVR_JOIN_ENTRY_V41;

typedef struct ZAFO_DVR_MATRIX_SUB_DEC_JOIN {
    uint32_t dwSize;
    ZAFO_DVR_JOIN_ENTRY struEntries[80];
    uint8_t byField3524[8];
} ZAFO_DVR_MATRIX_SUB_DEC_JOIN;

typedef struct ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40 {
    uint32_t dwSize;
    ZAFO_DVR_JOIN_ENTRY_V40 struEntries[120];
    uint8_t byField12484[48];
} ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40;

typedef struct ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41 {
    uint32_t dwSize;
    ZAFO_DVR_JOIN_ENTRY_V41 struEntries[120];
    uint8_t byField85444[48];
} ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41;

/** struDecode stays zero when the device gives it a wrong length. */
typedef struct ZAFO_DVR_CAMERA_LIST_ITEM {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8[32];
    ZAFO_DVR_DYNAMIC_DECODE_V30 struDecode;
} ZAFO_DVR_CAMERA_LIST_ITEM;

typedef struct ZAFO_DVR_MONITOR_LIST_ITEM {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8[32];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byField186[58];
} ZAFO_DVR_MONITOR_LIST_ITEM;

typedef struct ZAFO_DVR_TRUNK_LIST_ITEM {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8[292];
} ZAFO_DVR_TRUNK_LIST_ITEM;

/** Reads the table of boards. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSubSystemInfo(int32_t lUserID,
                                                             ZAFO_DVR_MATRIX_SUB_SYSTEM_INFO* lpRecord);

/** Writes the table of boards. Each board's first two bytes travel as zero. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetSubSystemInfo(int32_t lUserID,
                                                             const ZAFO_DVR_MATRIX_SUB_SYSTEM_INFO* lpRecord);

/** Reads the newer table of boards, from a device of any age. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSubSystemInfo_V40(int32_t lUserID,
                                                                 ZAFO_DVR_SUBSYSTEM_TABLE_V40* lpRecord);

/** Writes it. An older device takes the first 80 boards. */
ZAFO_API ZAFO_BOOL ZAFO_CALL
ZAFO_DVR_MatrixSetSubSystemInfo_V40(int32_t lUserID, const ZAFO_DVR_SUBSYSTEM_TABLE_V40* lpRecord);

/** Reads which decoder boards are joined. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSubDecSystemJoinInfo(int32_t lUserID,
                                                                    ZAFO_DVR_MATRIX_SUB_DEC_JOIN* lpRecord);

/** The same in a newer form, from a device of any age. */
ZAFO_API ZAFO_BOOL ZAFO_CALL
ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V40(int32_t lUserID, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40* lpRecord);

/** The same in a newer form, from a device of any age. */
ZAFO_API ZAFO_BOOL ZAFO_CALL
ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V41(int32_t lUserID, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41* lpRecord);

/** Reads the table of united matrices. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetUnitedMatrixInfo(int32_t lUserID,
                                                                ZAFO_DVR_MATRIX_UNITED_MATRIX_INFO* lpRecord);

/** Writes the table of united matrices. */
ZAFO_API ZAFO_BOOL ZAFO_CALL
ZAFO_DVR_MatrixSetUnitedMatrixInfo(int32_t lUserID, const ZAFO_DVR_MATRIX_UNITED_MATRIX_INFO* lpRecord);

/** Reads the members of a united matrix. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetUnitedMatrixInfo(int32_t lUserID,
                                                          ZAFO_DVR_UNITED_MATRIX_MEMBERS* lpRecord);

/** Reads the table of gateways. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetGatewayInfo(int32_t lUserID,
                                                           ZAFO_DVR_MATRIX_GATEWAY_INFO* lpRecord);

/** Writes the table of gateways. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetGatewayInfo(int32_t lUserID,
                                                           const ZAFO_DVR_MATRIX_GATEWAY_INFO* lpRecord);

/** Reads the encode joint numbered dwNumber. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetEncodeJoint(int32_t lUserID, uint32_t dwNumber,
                                                           ZAFO_DVR_ENCODE_JOINT* lpRecord);

/** Lists the cameras of a range as ZAFO_DVR_CAMERA_LIST_ITEM records. The array is required. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetCameraListInfo(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                                        ZAFO_DVR_MATRIX_LIST* lpList);

/** Lists the monitors of a range as ZAFO_DVR_MONITOR_LIST_ITEM records. The array is required. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetMonitorListInfo(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                                         ZAFO_DVR_MATRIX_LIST* lpList);

/** Lists the trunks of a range as ZAFO_DVR_TRUNK_LIST_ITEM records, and tells the length of the device's
 *  reply, also after a failure (0 when no reply came). Without an array and its size, it only tells that
 *  length. A success leaves the last error as it was before the call. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetTrunkListInfo(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                                       ZAFO_DVR_MATRIX_LIST* lpList, uint32_t* pLength);

#endif
