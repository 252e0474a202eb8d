/* The results of behaviour analysis. Their pictures are valid only during the callback; an empty one is NULL.
 */
#ifndef QUORVEX_ANALYSIS_ALARMS_H
#define QUORVEX_ANALYSIS_ALARMS_H

#include <quorvex/config/vca_rules.h>
#include <quorvex/vca_alarms.h>

typedef struct ZAFO_VCA_MARKED_RECT {
    uint32_t dwField0;
    ZAFO_VCA_RECT struRect;
} ZAFO_VCA_MARKED_RECT;

typedef struct ZAFO_VCA_ALARM_RULE {
    uint32_t dwField0;
    char sField4[32];
    uint32_t dwEventType;
    ZAFO_VCA_EVENT_UNION uEvent;
} ZAFO_VCA_ALARM_RULE;

typedef struct ZAFO_VCA_ALARM_TARGET {
    uint32_t dwField0;
    char sField4[32];
    uint32_t dwField36;
    ZAFO_VCA_LINE struLine;
} ZAFO_VCA_ALARM_TARGET;

typedef struct ZAFO_VCA_MARKED_LINE {
    ZAFO_VCA_LINE struLine;
    uint32_t dwField16;
} ZAFO_VCA_MARKED_LINE;

typedef struct ZAFO_DVR_ALARM_1102_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_ALARM_RULE struRule;
    ZAFO_VCA_MARKED_RECT struField144;
    uint8_t byReserved164[4];
    ZAFO_VCA_DEV_ADDR struDevice;
    uint32_t dwPictureLength;
    uint32_t dwField320;
    uint8_t byReserved324[12];
    const uint8_t* pPicture;
} ZAFO_DVR_ALARM_1102_INFO;

/** byMode picks the member. */
typedef union ZAFO_DVR_ALARM_1103_SPAN {
    uint32_t dwNumber[2];            /**< Mode 0. */
    ZAFO_DVR_TIME_WORDS struTime[2]; /**< Mode 1, in local time. */
    uint8_t byRoom[140];
} ZAFO_DVR_ALARM_1103_SPAN;

typedef struct ZAFO_DVR_ALARM_1103_INFO {
    uint32_t dwSize;
    uint8_t byMode;
    uint8_t byField5;
    uint8_t byReserved6[2];
    ZAFO_VCA_DEV_ADDR struDevice;
    ZAFO_DVR_ALARM_1103_SPAN uSpan;
    uint32_t dwField296;
    uint32_t dwField300;
    uint8_t byReserved304[40];
} ZAFO_DVR_ALARM_1103_INFO;

typedef struct ZAFO_DVR_ALARM_1107_ENTRY {
    uint32_t dwField0;
    char sField4[32];
    uint32_t dwKind;
    uint8_t byReserved40[12];
    uint32_t dwField52; /**< For kind 0x10000000. */
    float fField56;     /**< For kind 0x100. */
} ZAFO_DVR_ALARM_1107_ENTRY;

typedef struct ZAFO_DVR_ALARM_1107_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_DEV_ADDR struDevice;
    uint8_t byField160;
    uint8_t byReserved161[3];
    ZAFO_DVR_ALARM_1107_ENTRY struEntry[8];
    uint8_t byReserved644[40];
} ZAFO_DVR_ALARM_1107_INFO;

typedef struct ZAFO_DVR_ALARM_1110_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_DEV_ADDR struDevice;
    ZAFO_VCA_ALARM_TARGET struTarget;
    uint8_t byReserved216[40];
    uint32_t dwPictureLength;
    const uint8_t* pPicture;
    uint8_t byReserved264[40];
} ZAFO_DVR_ALARM_1110_INFO;

typedef struct ZAFO_DVR_ALARM_1115_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_DEV_ADDR struDevice;
    ZAFO_VCA_ALARM_TARGET struTarget;
    uint8_t byReserved216[40];
    ZAFO_VCA_BEHAVIOR_OBJECT struObject;
    uint8_t byReserved304[64];
    uint32_t dwPictureLength;
    const uint8_t* pPicture;
    uint8_t byReserved376[128];
} ZAFO_DVR_ALARM_1115_INFO;

typedef struct ZAFO_DVR_ALARM_1111_ENTRY {
    char sField0[32];
    uint8_t byField32;
    uint8_t byField33;
    uint8_t byField34;
    uint8_t byReserved35;
    float fField36[4];
    float fField52;
    ZAFO_VCA_MARKED_LINE struField56;
    ZAFO_VCA_POINT struField76;
    uint8_t byReserved84[32];
} ZAFO_DVR_ALARM_1111_ENTRY;

typedef struct ZAFO_DVR_ALARM_1111_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_DEV_ADDR struDevice;
    uint32_t dwCount; /**< As the device gave it: there are never more than 8 entries. */
    ZAFO_DVR_ALARM_1111_ENTRY struEntry[8];
    uint8_t byReserved1092[32];
} ZAFO_DVR_ALARM_1111_INFO;

typedef struct ZAFO_DVR_ALARM_1114_ENTRY {
    char sField0[32];
    uint8_t byField32;
    uint8_t byField33;
    uint8_t byField34;
    uint8_t byReserved35;
    float fField36[6];
    float fField60;
    float fField64;
    uint32_t dwField68;
    uint32_t dwField72;
    uint32_t dwField76;
    ZAFO_VCA_MARKED_LINE struField80;
    ZAFO_VCA_POINT struField100;
    uint8_t byReserved108[64];
} ZAFO_DVR_ALARM_1114_ENTRY;

typedef struct ZAFO_DVR_ALARM_1114_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_DEV_ADDR struDevice;
    uint32_t dwCount; /**< As the device gave it: there are never more than 8 entries. */
    ZAFO_DVR_ALARM_1114_ENTRY struEntry[8];
    uint8_t byReserved1540[160];
} ZAFO_DVR_ALARM_1114_INFO;

typedef struct ZAFO_DVR_ALARM_1113_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    char sField20[48];
    char sField68[48];
    ZAFO_VCA_DEV_ADDR struDevice;
    ZAFO_VCA_BEHAVIOR_OBJECT struObject;
    uint8_t byReserved312[64];
    ZAFO_DVR_TIME_COMPACT struTime376;
    ZAFO_DVR_TIME_COMPACT struTime384;
    ZAFO_VCA_ALARM_TARGET struTarget;
    uint8_t byReserved448[40];
    ZAFO_VCA_BEHAVIOR_RESULT_EXT1 struExt1;
    ZAFO_VCA_BEHAVIOR_RESULT_EXT2 struExt2;
    uint8_t byReserved608[16];
    uint32_t dwField624;
    ZAFO_DVR_ALARM_PICTURE struPicture[8];
    uint8_t byReserved1364[128];
} ZAFO_DVR_ALARM_1113_INFO;

#endif
