/* The remote streams that a decoder can pull, in each generation of the protocol. The selector bytes and the
 * two texts are the device's to interpret. Where a call says so, it carries only some of the members. */
#ifndef QUORVEX_DECODER_SOURCES_H
#define QUORVEX_DECODER_SOURCES_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_STREAM_SOURCE {
    char sIPv4[16]; /**< Of the stream's device. */
    uint16_t wPort;
    uint8_t bySelectors[6];
    char sFirstText[32];
    char sSecondText[16];
} ZAFO_DVR_STREAM_SOURCE;

/** Adds a first address, ahead of that of the stream's device. */
typedef struct ZAFO_DVR_STREAM_SOURCE_V30 {
    uint8_t byFirstAddressByte;
    uint8_t byFirstSelectors[3];
    ZAFO_DVR_IPADDR struFirstAddress; /**< Only its IPv4 text travels. */
    uint16_t wFirstPort;
    uint8_t byFirstTransport;
    uint8_t byFirstArea[69];
    ZAFO_DVR_IPADDR struAddress; /**< Of the stream's device. */
    uint16_t wPort;
    uint8_t bySelectors[8];
    uint8_t byField374[2];
    char sDomain[64]; /**< Of the stream's device. */
    char sFirstText[32];
    char sSecondText[16];
} ZAFO_DVR_STREAM_SOURCE_V30;

/** Which member of a ZAFO_DVR_STREAM_SOURCE_V41 holds. With any other value none travels. */
typedef enum ZAFO_SOURCE_FORM {
    ZAFO_SOURCE_NONE = 0,
    ZAFO_SOURCE_BY_ADDRESS = 1,
    ZAFO_SOURCE_FORM_2 = 2
} ZAFO_SOURCE_FORM;

typedef struct ZAFO_DVR_SOURCE_BY_ADDRESS {
    uint8_t byFirstAddressByte;
    uint8_t byReserved1[3];
    char sFirstAddress[64]; /**< IPv4 or IPv6. */
    uint16_t wFirstPort;
    uint8_t byFirstTransport;
    uint8_t byReserved71[69];
    char sAddress[64]; /**< Of the stream's device: IPv4, IPv6 or a domain name. */
    uint16_t wPort;
    uint8_t bySelectors[8];
    uint8_t byReserved214[2];
    char sFirstText[32];
    char sSecondText[16];
    uint8_t byReserved264[36];
} ZAFO_DVR_SOURCE_BY_ADDRESS;

typedef union ZAFO_DVR_STREAM_SOURCE_V41 {
    ZAFO_DVR_SOURCE_BY_ADDRESS struByAddress;
    uint8_t byForm2[241];
} ZAFO_DVR_STREAM_SOURCE_V41;

typedef struct ZAFO_DVR_DYNAMIC_DECODE {
    uint32_t dwSize;
    ZAFO_DVR_STREAM_SOURCE struSource;
} ZAFO_DVR_DYNAMIC_DECODE;

/** Also an entry of a matrix's camera list. */
typedef struct ZAFO_DVR_DYNAMIC_DECODE_V30 {
    uint32_t dwSize;
    ZAFO_DVR_STREAM_SOURCE_V30 struSource;
} ZAFO_DVR_DYNAMIC_DECODE_V30;

typedef struct ZAFO_DVR_DYNAMIC_DECODE_EX {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_STREAM_SOURCE_V30 struSource;
    uint8_t byField496[128];
} ZAFO_DVR_DYNAMIC_DECODE_EX;

typedef struct ZAFO_DVR_DYNAMIC_DECODE_V41 {
    uint32_t dwSize;
    uint8_t bySourceForm; /**< ZAFO_SOURCE_FORM */
    uint8_t byReserved5[3];
    ZAFO_DVR_STREAM_SOURCE_V41 uSource;
    uint8_t byReserved308[64];
} ZAFO_DVR_DYNAMIC_DECODE_V41;

typedef struct ZAFO_DVR_DYNAMIC_DECODE_ASSOCIATE {
    uint32_t dwSize; /**< Not checked. */
    uint8_t byField4;
    uint8_t byReserved5;
    uint16_t wField6;
    uint8_t byField8[9];
    uint8_t byReserved17[3];
    uint32_t dwField20;
    ZAFO_DVR_STREAM_SOURCE_V30 struSource; /**< With 3 selectors, and without IPv6 text or domain. */
    uint8_t byField512[8];
} ZAFO_DVR_DYNAMIC_DECODE_ASSOCIATE;

#endif
