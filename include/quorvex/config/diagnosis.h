/* Video-quality diagnosis (VQD) of monitored streams. These are commands of the batch calls. */
#ifndef QUORVEX_CONFIG_DIAGNOSIS_H
#define QUORVEX_CONFIG_DIAGNOSIS_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_SET_5103 = 5103,             /**< ZAFO_DVR_PLAN_VQD_CFG, without conditions */
    ZAFO_CFG_SET_5108 = 5108,             /**< ZAFO_DVR_PLAN_VQD_CFG, without conditions */
    ZAFO_CFG_SET_VQD_PLAN_STREAMS = 5102, /**< ZAFO_DVR_STREAM_INFO, by one ZAFO_DVR_PLAN_VQD_CFG */
    ZAFO_CFG_GET_MONITOR_VQD = 5106,      /**< ZAFO_DVR_MONITOR_VQD_CFG, by ZAFO_DVR_STREAM_INFO */
    ZAFO_CFG_SET_MONITOR_VQD = 5107,
    ZAFO_CFG_GET_MONITOR_RECORD =
        5105 /**< ZAFO_DVR_MONITOR_RECORD, one item, by ZAFO_DVR_MONITOR_RECORD_COND */
};

typedef struct ZAFO_DVR_PLAN_VQD_CFG {
    uint32_t dwSize;
    uint8_t byField4[32];
    ZAFO_DVR_TIME_SEGMENT struField36[7][8];
    uint8_t byField260;
    uint8_t byReserved261;
    uint8_t byField262[10];
    uint8_t byReserved272[20];
} ZAFO_DVR_PLAN_VQD_CFG;

typedef struct ZAFO_DVR_MONITOR_VQD_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5[10];
    uint8_t byReserved15[53];
} ZAFO_DVR_MONITOR_VQD_CFG;

typedef struct ZAFO_DVR_MONITOR_RECORD_COND {
    ZAFO_DVR_STREAM_INFO struStream;
    uint8_t byField72[256];
    uint8_t byReserved328[32];
} ZAFO_DVR_MONITOR_RECORD_COND;

/** dwSize is the size of what precedes byData. */
typedef struct ZAFO_DVR_MONITOR_RECORD {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint32_t dwDataLength;
    uint8_t byField40[4];
    uint8_t byReserved44[28];
    uint8_t* pData; /**< Points at byData. */
    uint8_t byData[716800];
} ZAFO_DVR_MONITOR_RECORD;

#endif
