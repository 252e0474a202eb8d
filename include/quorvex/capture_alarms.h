/* The results of captures and face detection. Their pictures are valid only during the callback; an empty one
 * is NULL. */
#ifndef QUORVEX_CAPTURE_ALARMS_H
#define QUORVEX_CAPTURE_ALARMS_H

#include <quorvex/analysis_alarms.h>
#include <quorvex/face_records.h>

typedef struct ZAFO_DVR_ALARM_1106_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    char sField12[32];
    ZAFO_VCA_MARKED_RECT struField44;
    uint8_t byReserved64[4];
    ZAFO_VCA_DEV_ADDR struDevice;
    uint32_t dwPictureLength1;
    uint8_t byField220;
    uint8_t byField221;
    uint8_t byReserved222[2];
    uint32_t dwPictureLength2;
    uint8_t byReserved228[48];
    const uint8_t* pPicture2;
    const uint8_t* pPicture1;
} ZAFO_DVR_ALARM_1106_INFO;

typedef struct ZAFO_DVR_FACE_SNAP_RESULT {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    ZAFO_VCA_MARKED_RECT struField20;
    uint8_t byReserved40[4];
    ZAFO_VCA_RECT struRect44;
    ZAFO_VCA_DEV_ADDR struDevice;
    uint32_t dwPictureLength[2];
    uint8_t byReserved216[60];
    const uint8_t* pPicture[2];
} ZAFO_DVR_FACE_SNAP_RESULT;

typedef struct ZAFO_DVR_FACE_SNAP_MATCH_RESULT {
    uint32_t dwSize;
    float fField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    uint32_t dwPictureLength1;
    ZAFO_VCA_DEV_ADDR struDevice;
    uint8_t byReserved172[20];
    const uint8_t* pPicture1;
    ZAFO_VCA_BLACKLIST_INFO struBlackList;
    uint32_t dwPictureLength2;
    uint8_t byReserved376[20];
    const uint8_t* pPicture2;
    uint8_t byReserved400[60];
} ZAFO_DVR_FACE_SNAP_MATCH_RESULT;

/** Test a pointer before using it: a record may come without the pictures that its lengths announce. */
typedef struct ZAFO_DVR_SNAP_RESULT {
    uint32_t dwSize;
    uint8_t byKind; /**< 2: no pictures, whatever the lengths say. */
    uint8_t byField5;
    uint16_t wField6;
    uint32_t dwField8;
    char sField12[32];
    uint32_t dwPictureLength1;
    uint32_t dwPictureLength2;
    uint32_t dwPictureLength3; /**< When not 0, the only picture: it is at pPicture1. */
    uint8_t byField56;
    uint8_t byField57;
    uint8_t byField58;
    uint8_t byField59;
    uint32_t dwPictureLength4;
    uint32_t dwPictureLength5;
    uint32_t dwPictureLength6;
    const uint8_t* pPicture4;
    const uint8_t* pPicture5;
    const uint8_t* pPicture6;
    uint8_t byReserved84[8];
    uint8_t byField92;
    uint8_t byField93;
    uint8_t byField94;
    uint8_t byField95;
    uint8_t byField96;
    uint8_t byReserved97[35];
    ZAFO_VCA_RECT struRect132;
    uint8_t byField148[16];
    uint8_t byField164[16];
    uint32_t dwField180;
    uint8_t byField184;
    uint8_t byField185;
    uint8_t byField186;
    uint8_t byReserved187;
    uint16_t wField188;
    uint16_t wField190;
    uint8_t byField192;
    uint8_t byReserved193[3];
    uint8_t byField196[16];
    uint8_t byReserved212[16];
    const uint8_t* pPicture1;
    const uint8_t* pPicture2;
} ZAFO_DVR_SNAP_RESULT;

typedef struct ZAFO_DVR_ALARM_3050_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byField10;
    uint8_t byField11;
    uint8_t byField12;
    uint8_t byField13;
    uint8_t byReserved14[2];
    uint16_t wField16;
    uint8_t byField18[8];
    uint8_t byField26;
    uint8_t byField27;
    uint16_t wField28;
    uint8_t byReserved30[2];
    uint8_t byField32;
    uint8_t byField33;
    uint8_t byField34;
    uint8_t byField35;
    uint8_t byField36;
    uint8_t byReserved37[35];
    ZAFO_VCA_RECT struRect72;
    uint8_t byField88[16];
    uint8_t byField104[16];
    uint32_t dwField120;
    uint8_t byField124;
    uint8_t byField125;
    uint8_t byField126;
    uint8_t byReserved127;
    uint16_t wField128;
    uint16_t wField130;
    uint8_t byField132;
    uint8_t byReserved133[3];
    uint8_t byField136[16];
    uint8_t byReserved152[16];
    uint8_t byField168[96];
    uint8_t byField264;
    uint8_t byField265;
    uint8_t byReserved266[22];
    uint16_t wField288;
    uint8_t byField290;
    uint8_t byField291;
    uint8_t byField292;
    uint8_t byField293;
    uint8_t byField294;
    uint8_t byReserved295;
    uint16_t wField296;
    uint8_t byReserved298[6];
    uint32_t dwField304;
    uint32_t dwField308;
    ZAFO_DVR_ALARM_PICTURE struPicture[6];
} ZAFO_DVR_ALARM_3050_INFO;

typedef struct ZAFO_DVR_ALARM_3051_ENTRY {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint16_t wField4;
    uint16_t wField6;
    uint16_t wField8;
    uint8_t byReserved10[2];
    float fField12;
    uint16_t wField16;
    uint16_t wField18;
    uint8_t byReserved20[16];
} ZAFO_DVR_ALARM_3051_ENTRY;

typedef struct ZAFO_DVR_ALARM_3051_INFO {
    uint32_t dwSize;
    uint8_t byField4[96];
    uint8_t byField100;
    uint8_t byField101;
    uint8_t byField102;
    uint8_t byReserved103;
    uint32_t dwField104;
    uint16_t wField108[7];
    uint8_t byReserved122[2];
    uint32_t dwField124;
    ZAFO_DVR_ALARM_3051_ENTRY struEntry[6];
    uint8_t byReserved344[24];
} ZAFO_DVR_ALARM_3051_INFO;

#endif
