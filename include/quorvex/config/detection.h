/* What a camera watches for in its own picture. Unless a command says otherwise, it is one of the batch
 * calls, with a ZAFO_DVR_CHANNEL_GROUP as each item's condition. */
#ifndef QUORVEX_CONFIG_DETECTION_H
#define QUORVEX_CONFIG_DETECTION_H

#include <quorvex/config/channel_group.h>
#include <quorvex/config/multistream.h>

enum {
    ZAFO_CFG_GET_ROI_NUM = 3349, /**< ZAFO_DVR_ROI_NUM, by ZAFO_DVR_ROI_NUM_COND */
    ZAFO_CFG_GET_ROI = 3350,     /**< ZAFO_DVR_ROI_CFG, by ZAFO_DVR_ROI_COND */
    ZAFO_CFG_SET_ROI = 3351,
    ZAFO_CFG_GET_FACE_DETECT_SETTINGS = 3352, /**< ZAFO_DVR_FACE_DETECT_SETTINGS */
    ZAFO_CFG_SET_FACE_DETECT_SETTINGS = 3353,
    ZAFO_CFG_GET_CORRIDOR_MODE = 3354, /**< ZAFO_DVR_CORRIDOR_MODE; not a batch */
    ZAFO_CFG_SET_CORRIDOR_MODE = 3355,
    ZAFO_CFG_GET_3364 = 3364, /**< ZAFO_DVR_CFG3364 */
    ZAFO_CFG_SET_3364 = 3365,
    ZAFO_CFG_GET_AUDIO_NAME = 3385, /**< ZAFO_DVR_AUDIO_NAME */
    ZAFO_CFG_SET_AUDIO_NAME = 3384,
    ZAFO_CFG_GET_VQD_LOOP = 6406, /**< ZAFO_DVR_VQD_LOOP_CFG */
    ZAFO_CFG_SET_VQD_LOOP = 6407
};

typedef struct ZAFO_DVR_ROI_NUM_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    ZAFO_DVR_MULTI_STREAM_COND struStream;
    uint8_t byReserved120[64];
} ZAFO_DVR_ROI_NUM_COND;

typedef struct ZAFO_DVR_ROI_NUM {
    uint32_t dwSize;
    uint32_t dwField4[11];
    char sName[8][32];
    uint32_t dwField304[9];
    uint8_t byReserved340[320];
} ZAFO_DVR_ROI_NUM;

typedef struct ZAFO_DVR_ROI_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    ZAFO_DVR_MULTI_STREAM_COND struStream;
    uint8_t byField120;
    uint8_t byField121;
    uint8_t byReserved122[30];
} ZAFO_DVR_ROI_COND;

typedef struct ZAFO_DVR_ROI_TYPE0 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[2];
    uint8_t byField4[32];
    ZAFO_VCA_RECT struRect;
} ZAFO_DVR_ROI_TYPE0;

/** By byType. */
typedef union ZAFO_DVR_ROI_BODY {
    ZAFO_DVR_ROI_TYPE0 struType0;
    uint8_t byType1[3];
    uint8_t byReserved0[556];
} ZAFO_DVR_ROI_BODY;

typedef struct ZAFO_DVR_ROI_CFG {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byType;
    uint8_t byReserved9[3];
    ZAFO_DVR_ROI_BODY uBody;
} ZAFO_DVR_ROI_CFG;

typedef struct ZAFO_DVR_FACE_DETECT_SETTINGS {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7;
    uint32_t dwField8[67];
    uint8_t byReserved276[64];
    ZAFO_DVR_TIME_SEGMENT struSchedule[7][8];
    uint32_t dwField564[66];
    uint8_t byReserved828[64];
} ZAFO_DVR_FACE_DETECT_SETTINGS;

typedef struct ZAFO_DVR_CORRIDOR_MODE {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[127];
} ZAFO_DVR_CORRIDOR_MODE;

typedef struct ZAFO_DVR_CFG3364 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8[67];
    uint8_t byReserved276[88];
} ZAFO_DVR_CFG3364;

typedef struct ZAFO_DVR_AUDIO_NAME {
    uint32_t dwSize;
    char sName[32];
    uint8_t byReserved36[64];
} ZAFO_DVR_AUDIO_NAME;

/** The loop of video-quality diagnosis. */
typedef struct ZAFO_DVR_VQD_LOOP_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint8_t byFlag[32];
    uint8_t byField40[32];
    uint32_t dwField72[67];
    uint8_t byReserved340[64];
    uint8_t byField404[256];
    uint8_t byReserved660[324];
} ZAFO_DVR_VQD_LOOP_CFG;

#endif
