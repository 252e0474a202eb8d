/* Analysis and traffic alarms. Their pictures are valid only during the callback; an empty one is NULL. */
#ifndef QUORVEX_VCA_ALARMS_H
#define QUORVEX_VCA_ALARMS_H

#include <quorvex/shapes.h>

/** The device that an alarm or a search result comes from. */
typedef struct ZAFO_VCA_DEV_ADDR {
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byField146;
    uint8_t byField147;
} ZAFO_VCA_DEV_ADDR;

typedef struct ZAFO_VCA_BEHAVIOR_OBJECT {
    uint32_t dwField0;
    char sField4[32];
    uint8_t byField36;
    uint8_t byReserved37[3];
    ZAFO_DVR_SHORT_RECT struField40;
} ZAFO_VCA_BEHAVIOR_OBJECT;

typedef struct ZAFO_VCA_BEHAVIOR_RESULT_EXT1 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byField3;
    uint8_t byField4;
    uint8_t byReserved5[35];
    ZAFO_VCA_RECT struRect40;
    uint32_t dwField56[4];
    char sField72[16];
} ZAFO_VCA_BEHAVIOR_RESULT_EXT1;

typedef struct ZAFO_VCA_BEHAVIOR_RESULT_EXT2 {
    uint32_t dwField0;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7;
    uint16_t wField8;
    uint16_t wField10;
    uint8_t byField12;
    uint8_t byReserved13[3];
    uint8_t byField16[16];
} ZAFO_VCA_BEHAVIOR_RESULT_EXT2;

typedef struct ZAFO_DVR_ALARM_PICTURE {
    uint32_t dwPictureLength;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8;
    char sField12[32];
    ZAFO_VCA_RECT struRect44;
    ZAFO_VCA_RECT struRect60;
    const uint8_t* pPicture;
    uint8_t byReservedTail[12];
} ZAFO_DVR_ALARM_PICTURE;

typedef struct ZAFO_DVR_ALARM_4500_ENTRY {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byField16[80];
    uint16_t wField96;
    uint8_t byField98;
    uint8_t byField99;
    uint8_t byField100;
    uint8_t byField101;
    uint8_t byField102;
    uint8_t byReserved103;
    uint16_t wField104;
    uint8_t byReserved106[6];
} ZAFO_DVR_ALARM_4500_ENTRY;

/** Message 0x4500, and the record of ZAFO_CFG_GET_5076. */
typedef struct ZAFO_DVR_ALARM_4500_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[3];
    uint32_t dwField12;
    char sField16[48];
    char sField64[48];
    ZAFO_DVR_ALARM_4500_ENTRY struEntry[32];
    uint8_t byReserved3696[16];
} ZAFO_DVR_ALARM_4500_INFO;

/** Message 0x5100. */
typedef struct ZAFO_DVR_ALARM_5100_INFO {
    uint32_t dwSize;
    char sField4[32];
    char sField36[64];
    uint32_t dwField100;
    uint32_t dwField104;
    uint32_t dwField108;
    uint32_t dwField112;
    uint32_t dwField116;
    uint32_t dwField120;
    uint32_t dwField124;
    uint32_t dwField128;
    uint32_t dwField132;
    uint8_t byField136;
    uint8_t byField137;
    uint8_t byField138;
    uint8_t byField139;
    uint8_t byField140;
    uint8_t byField141;
    uint8_t byField142;
    uint8_t byField143;
    uint8_t byField144;
    uint8_t byReserved145[3];
    uint8_t byField148[256];
    uint8_t byReserved404[64];
} ZAFO_DVR_ALARM_5100_INFO;

/** Message 0x3057. */
typedef struct ZAFO_DVR_ALARM_3057_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[3];
    char sField12[32];
    uint8_t byField44;
    uint8_t byField45;
    uint8_t byField46;
    uint8_t byField47;
    uint8_t byField48;
    uint8_t byReserved49[35];
    uint32_t dwField84;
    uint32_t dwField88;
    uint8_t byReserved92[8];
    uint8_t byField100[16];
    uint8_t byField116[16];
    uint8_t byReserved132[256];
} ZAFO_DVR_ALARM_3057_INFO;

/** Message 0x3052. */
typedef struct ZAFO_DVR_ALARM_3052_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byField10;
    uint8_t byField11;
    uint16_t wField12;
    uint8_t byField14;
    uint8_t byField15;
    char sField16[32];
    uint16_t wField48;
    uint16_t wField50;
    uint32_t dwField52;
    uint8_t byField56;
    uint8_t byField57;
    uint8_t byField58;
    uint8_t byField59;
    uint8_t byField60;
    uint8_t byReserved61[35];
    uint8_t byField96[8];
    uint8_t byReserved104[8];
    uint8_t byField112[16];
    uint8_t byField128[16];
    uint32_t dwField144;
    uint8_t byField148;
    uint8_t byField149;
    uint8_t byField150;
    uint8_t byReserved151;
    uint16_t wField152;
    uint16_t wField154;
    uint8_t byField156;
    uint8_t byReserved157[3];
    uint8_t byField160[16];
    uint8_t byReserved176[16];
    uint8_t byField192[96];
    uint8_t byField288;
    uint8_t byField289;
    uint8_t byReserved290[2];
    char sField292[48];
    uint32_t dwField340;
    ZAFO_DVR_ALARM_PICTURE struPicture[4];
    uint8_t byReservedTail[256];
} ZAFO_DVR_ALARM_3052_INFO;

/** Message 0x3053. */
typedef struct ZAFO_DVR_ITS_GATE_FACE_INFO {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7;
    uint16_t wField8;
    uint8_t byField10;
    uint8_t byField11;
    uint32_t dwField12;
    uint8_t byField16[96];
    uint32_t dwField112;
    uint32_t dwField116;
    uint32_t dwField120;
    uint32_t dwField124;
    uint32_t dwField128;
    uint32_t dwField132;
    ZAFO_VCA_RECT struRect136;
    uint8_t byReserved152[4];
    ZAFO_VCA_RECT struRect156;
    ZAFO_VCA_DEV_ADDR struDevice;
    uint32_t dwPictureLength[2];
    uint8_t byReserved328[60];
    const uint8_t* pPicture[2];
    uint8_t byReservedTail[256];
} ZAFO_DVR_ITS_GATE_FACE_INFO;

/** Message 0x3056. */
typedef struct ZAFO_DVR_ALARM_3056_INFO {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    char sField8[16];
    uint8_t byField24;
    uint8_t byField25;
    uint16_t wField26;
    uint8_t byReserved28[4];
    uint32_t dwField32;
    uint8_t byField36;
    uint8_t byField37;
    uint8_t byField38;
    uint8_t byField39;
    uint8_t byField40;
    uint8_t byReserved41[35];
    uint32_t dwField76;
    uint32_t dwField80;
    uint8_t byReserved84[8];
    uint8_t byField92[16];
    uint8_t byField108[16];
    uint32_t dwField124;
    uint8_t byField128;
    uint8_t byField129;
    uint8_t byField130;
    uint8_t byReserved131;
    uint16_t wField132;
    uint16_t wField134;
    uint8_t byField136;
    uint8_t byReserved137[3];
    uint8_t byField140[16];
    uint8_t byReserved156[16];
    uint8_t byField172[96];
    uint32_t dwField268;
    ZAFO_DVR_ALARM_PICTURE struPicture[2];
    uint8_t byReservedTail[256];
} ZAFO_DVR_ALARM_3056_INFO;

#endif
