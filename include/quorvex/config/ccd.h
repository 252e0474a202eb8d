/* The settings of a camera's image sensor. */
#ifndef QUORVEX_CONFIG_CCD_H
#define QUORVEX_CONFIG_CCD_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_CCD_PARAM = 1067, /**< ZAFO_DVR_CCD_PARAM; per channel */
    ZAFO_CFG_SET_CCD_PARAM = 1068,
    ZAFO_CFG_GET_VTP_PARAM = 1084, /**< ZAFO_DVR_VTP_PARAM; per channel */
    ZAFO_CFG_SET_VTP_PARAM = 1085,
    ZAFO_CFG_GET_3001 = 3001, /**< ZAFO_DVR_CFG3001 */
    ZAFO_CFG_SET_3001 = 3002,
    ZAFO_CFG_GET_CCD_PARAM_EX = 3368, /**< ZAFO_DVR_CCD_PARAM_EX; per channel */
    ZAFO_CFG_SET_CCD_PARAM_EX = 3369
};

typedef struct ZAFO_DVR_CCD_PARAM {
    uint32_t dwSize;
    uint8_t byField4[9];
    uint8_t byField13;
    uint8_t byReserved14[2];
    uint32_t dwField16;
    uint8_t byField20[10];
    uint8_t byReserved30[2];
    uint32_t dwField32;
    uint32_t dwField36;
    uint32_t dwField40;
    uint8_t byField44[32];
    uint8_t byField76;
    uint8_t byField77;
    uint8_t byField78;
    uint8_t byField79[5];
    uint8_t byField84;
    uint8_t byField85;
    uint8_t byReserved86[2];
    uint32_t dwField88;
    uint32_t dwField92;
    uint32_t dwField96;
    uint32_t dwField100;
    uint8_t byReserved104[4];
    uint8_t byField108[8];
    uint8_t byField116;
    uint8_t byField117;
    uint8_t byField118;
    uint8_t byField119;
    uint8_t byField120[5];
    uint8_t byField125;
    uint8_t byField126;
    uint8_t byField127;
    uint8_t byField128;
    uint8_t byField129;
    uint8_t byField130;
    uint8_t byField131;
    uint8_t byField132;
    uint8_t byField133;
    uint8_t byField134;
    uint8_t byField135;
    uint32_t dwField136;
    uint32_t dwField140;
    uint8_t byField144[8];
} ZAFO_DVR_CCD_PARAM;

/** ZAFO_DVR_CCD_PARAM and more. Older devices keep byField152, byField153 and byCorridorMode under commands
 * of their own, so a set also writes those, on channel 1. */
typedef struct ZAFO_DVR_CCD_PARAM_EX {
    uint32_t dwSize;
    uint8_t byField4[9];
    uint8_t byField13;
    uint8_t byReserved14[2];
    uint32_t dwField16;
    uint8_t byField20[10];
    uint8_t byReserved30[2];
    uint32_t dwField32;
    uint32_t dwField36;
    uint32_t dwField40;
    uint8_t byField44[32];
    uint8_t byField76;
    uint8_t byField77;
    uint8_t byField78;
    uint8_t byField79[5];
    uint8_t byField84;
    uint8_t byField85;
    uint8_t byReserved86[2];
    uint32_t dwField88;
    uint32_t dwField92;
    uint32_t dwField96;
    uint32_t dwField100;
    uint8_t byReserved104[4];
    uint8_t byField108[8];
    uint8_t byField116;
    uint8_t byField117;
    uint8_t byField118;
    uint8_t byField119;
    uint8_t byField120[5];
    uint8_t byField125;
    uint8_t byField126;
    uint8_t byField127;
    uint8_t byField128;
    uint8_t byField129;
    uint8_t byField130;
    uint8_t byField131;
    uint8_t byField132;
    uint8_t byField133;
    uint8_t byField134;
    uint8_t byField135;
    uint32_t dwField136;
    uint32_t dwField140;
    uint8_t byField144[8];
    uint8_t byField152;
    uint8_t byField153;
    uint8_t byField154[14];
    uint8_t byCorridorMode;
    uint8_t byField169[13];
    uint8_t byReserved182[310];
} ZAFO_DVR_CCD_PARAM_EX;

typedef struct ZAFO_DVR_VTP_PARAM {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6;
    uint8_t byField7;
    uint32_t dwField8;
    uint16_t wField12[24];
    uint8_t byField60[6];
    uint16_t wField66;
    uint32_t dwField68[9];
    uint16_t wField104;
    uint16_t wField106;
    uint32_t dwField108[6];
    uint8_t byField132[10];
    uint8_t byReserved142[62];
} ZAFO_DVR_VTP_PARAM;

/** An older device is served through ZAFO_DVR_CCD_PARAM and ZAFO_DVR_VTP_PARAM. A set then clears the members
 * of ZAFO_DVR_CCD_PARAM that this record lacks. */
typedef struct ZAFO_DVR_CFG3001 {
    uint32_t dwSize;
    uint8_t byField4[8];
    uint8_t byField12;
    uint8_t byField13;
    uint8_t byReserved14[2];
    uint32_t dwField16;
    uint8_t byField20;
    uint8_t byField21;
    uint8_t byField22;
    uint8_t byReserved23[5];
    uint8_t byField28;
    uint8_t byReserved29[3];
    uint32_t dwField32;
    uint32_t dwField36;
    uint8_t byReserved40[4];
    uint8_t byField44;
    uint8_t byField45;
    uint8_t byReserved46[6];
    uint8_t byField52;
    uint8_t byField53;
    uint8_t byField54;
    uint8_t byField55;
    uint8_t byReserved56[16];
    uint8_t byField72[8];
    uint8_t byReserved80[4];
    uint8_t byField84;
    uint8_t byField85;
    uint8_t byReserved86[2];
    uint32_t dwField88;
    uint32_t dwField92;
    uint32_t dwField96;
    uint32_t dwField100;
    uint8_t byReserved104[4];
    uint8_t byField108;
    uint8_t byField109;
    uint8_t byField110;
    uint8_t byField111;
    uint8_t byReserved112[4];
    uint8_t byField116[5];
    uint8_t byReserved121[7];
    uint8_t byField128[5];
    uint8_t byReserved133[7];
    uint8_t byField140;
    uint8_t byField141;
    uint8_t byField142;
    uint8_t byReserved143[5];
    uint8_t byField148;
    uint8_t byField149;
    uint8_t byField150;
    uint8_t byReserved151[9];
    uint8_t byField160;
    uint8_t byField161;
    uint8_t byField162;
    uint8_t byField163;
    uint32_t dwField164;
    uint32_t dwField168;
    uint8_t byReserved172[4];
    uint32_t dwField176[7];
    uint8_t byField204[8];
    uint8_t byReserved212[8];
    uint8_t byField220;
    uint8_t byField221;
    uint8_t byReserved222[6];
    uint8_t byField228[12];
    uint8_t byReserved240[80];
} ZAFO_DVR_CFG3001;

#endif
