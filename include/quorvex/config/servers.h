/* The servers and accounts through which a device reaches the outside. Addresses are dotted text. */
#ifndef QUORVEX_CONFIG_SERVERS_H
#define QUORVEX_CONFIG_SERVERS_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_222 = 222, /**< ZAFO_DVR_CFG222. */
    ZAFO_CFG_SET_222 = 223,
    ZAFO_CFG_GET_224 = 224, /**< ZAFO_DVR_CFG224. */
    ZAFO_CFG_SET_224 = 225,
    ZAFO_CFG_GET_226 = 226, /**< ZAFO_DVR_CFG226. */
    ZAFO_CFG_SET_226 = 227,
    ZAFO_CFG_GET_228 = 228, /**< ZAFO_DVR_CFG228. */
    ZAFO_CFG_SET_228 = 229,
    ZAFO_CFG_GET_244 = 244, /**< ZAFO_DVR_CFG244. */
    ZAFO_CFG_SET_244 = 245,
    ZAFO_CFG_GET_250 = 250, /**< ZAFO_DVR_CFG250. */
    ZAFO_CFG_SET_250 = 251,
    ZAFO_CFG_GET_1012 = 1012, /**< ZAFO_DVR_CFG1012. */
    ZAFO_CFG_SET_1012 = 1013,
    ZAFO_CFG_GET_230 = 230, /**< ZAFO_DVR_CFG230. */
    ZAFO_CFG_SET_230 = 231,
    ZAFO_CFG_GET_1038 = 1038, /**< ZAFO_DVR_CFG1038. */
    ZAFO_CFG_SET_1038 = 1039,
    ZAFO_CFG_GET_274 = 274, /**< ZAFO_DVR_CFG274. */
    ZAFO_CFG_SET_274 = 275,
    ZAFO_CFG_GET_1010 = 1010, /**< ZAFO_DVR_CFG1010. */
    ZAFO_CFG_SET_1010 = 1011,
    ZAFO_CFG_GET_1112 = 1112, /**< ZAFO_DVR_CFG1112. */
    ZAFO_CFG_SET_1112 = 1113,
    ZAFO_CFG_GET_1114 = 1114, /**< ZAFO_DVR_CFG1114. */
    ZAFO_CFG_SET_1114 = 1115
};

/** Holds the fields of records 224, 226 and 228 at 20, 100 and 228. A wField90 of 0 reads as 123. */
typedef struct ZAFO_DVR_CFG222 {
    uint32_t dwSize; /**< sizeof this record. */
    char sAddress4[16];
    uint8_t byField20[64];
    uint16_t wField84;
    uint8_t byField86[4];
    uint16_t wField90;
    uint8_t byField92[8];
    uint8_t byField100[112];
    uint8_t byField212;
    uint8_t byField213[15];
    uint8_t byField228[464];
} ZAFO_DVR_CFG222;

/** A wField70 of 0 reads as 123. */
typedef struct ZAFO_DVR_CFG224 {
    uint8_t byField0[64];
    uint16_t wField64;
    uint8_t byField66[3];
    uint8_t byReserved69;
    uint16_t wField70;
    uint8_t byReserved72[8];
} ZAFO_DVR_CFG224;

typedef struct ZAFO_DVR_CFG226 {
    uint8_t byField0[112];
    uint8_t byField112;
    uint8_t byReserved113[15];
} ZAFO_DVR_CFG226;

typedef struct ZAFO_DVR_CFG228 {
    uint8_t byField0[448];
    uint8_t byReserved448[16];
} ZAFO_DVR_CFG228;

typedef struct ZAFO_DVR_CFG244 {
    uint32_t dwSize; /**< sizeof this record. */
    char sAddress4[16];
    char sAddress20[16];
    uint8_t byField36[32];
} ZAFO_DVR_CFG244;

typedef struct ZAFO_DVR_CFG250 {
    uint32_t dwSize; /**< sizeof this record. */
    char sField4[32];
    char sField36[32];
    char sField68[32];
    char sField100[48];
    char sField148[2][32];
    char sField212[2][48];
    char sField308[32];
    uint8_t byField340;
    uint8_t byField341;
    uint8_t byField342;
    uint8_t byField343;
} ZAFO_DVR_CFG250;

typedef struct ZAFO_DVR_CFG1012_ENTRY {
    char sField0[32];
    char sField32[48];
} ZAFO_DVR_CFG1012_ENTRY;

typedef struct ZAFO_DVR_CFG1012 {
    uint32_t dwSize; /**< sizeof this record. */
    char sField4[32];
    char sField36[32];
    char sField68[32];
    char sField100[48];
    char sField148[48];
    char sField196[48];
    ZAFO_DVR_CFG1012_ENTRY struEntry[3];
    uint8_t byField484[4];
    uint16_t wField488;
    uint8_t byReserved490[74];
} ZAFO_DVR_CFG1012;

typedef struct ZAFO_DVR_CFG230_ENTRY {
    char sAddress[16];
    uint8_t byField16[128];
} ZAFO_DVR_CFG230_ENTRY;

typedef struct ZAFO_DVR_CFG230 {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_CFG230_ENTRY struEntry[8];
} ZAFO_DVR_CFG230;

typedef struct ZAFO_DVR_CFG1038_ENTRY {
    uint8_t byField0[4];
    ZAFO_DVR_IPADDR struAddress;
    uint8_t byField148[128];
    uint16_t wField276;
    uint8_t byField278[66];
} ZAFO_DVR_CFG1038_ENTRY;

typedef struct ZAFO_DVR_CFG1038 {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_CFG1038_ENTRY struEntry[16];
} ZAFO_DVR_CFG1038;

typedef struct ZAFO_DVR_CFG274 {
    uint8_t byEntryIndex;
    uint8_t byField1;
    uint16_t wField2;
    uint8_t byField4[112];
    char sField116[64];
    uint8_t byField180[16];
} ZAFO_DVR_CFG274;

typedef struct ZAFO_DVR_CFG1010_ENTRY {
    uint8_t byField0[112];
    char sField112[64];
    uint16_t wField176;
    uint8_t byField178[10];
} ZAFO_DVR_CFG1010_ENTRY;

/** An older device holds only the entry that byEntryIndex names. */
typedef struct ZAFO_DVR_CFG1010 {
    uint8_t byField0;
    uint8_t byEntryIndex;
    uint8_t byReserved2[2];
    ZAFO_DVR_CFG1010_ENTRY struEntry[10];
    uint8_t byReserved1884[16];
} ZAFO_DVR_CFG1010;

/** wKind is 1, 2 or 3. */
typedef struct ZAFO_DVR_CFG1112 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byEnabled;
    uint8_t byReserved5[3];
    uint16_t wKind;
    uint16_t wField10;
    char sField12[32];
    char sField44[32];
    char sField76[64];
    uint16_t wField140;
    uint8_t byField142[32];
    uint8_t byReserved174[70];
} ZAFO_DVR_CFG1112;

/** At most one of byKindChosen is 1. */
typedef struct ZAFO_DVR_CFG1114 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byKindChosen[3];
    uint8_t byReserved7[3];
    uint16_t wField10;
    char sField12[32];
    char sField44[32];
    char sField76[64];
    uint16_t wField140;
    uint8_t byReserved142[2];
    uint8_t byField144[32];
    uint8_t byField176[3];
    uint8_t byReserved179[5];
    uint8_t byField184[16];
    uint8_t byField200[16];
    uint8_t byField216[32];
    uint8_t byField248[3];
    uint8_t byReserved251[5];
    uint8_t byField256[16];
    uint8_t byField272[16];
    uint8_t byField288[32];
} ZAFO_DVR_CFG1114;

#endif
