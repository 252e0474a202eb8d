/* The conditions and results of remote configuration. remote_config.h says which command takes which. */
#ifndef QUORVEX_REMOTE_CONFIG_RECORDS_H
#define QUORVEX_REMOTE_CONFIG_RECORDS_H

#include <quorvex/shapes.h>

#define ZAFO_UPLOAD_PATH_SIZE 260
#define ZAFO_UPLOAD_ENTRY_COUNT 64

typedef struct ZAFO_DVR_REMOTE_ITEM1717 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    uint32_t dwField20[32];
    uint8_t byReserved148[64];
} ZAFO_DVR_REMOTE_ITEM1717;

typedef struct ZAFO_DVR_REMOTE_COND2034 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4;
    uint8_t byReserved5[63];
} ZAFO_DVR_REMOTE_COND2034;

typedef struct ZAFO_DVR_REMOTE_ITEM2057 {
    uint32_t dwSize;
    uint16_t wField4;
    uint16_t wField6;
    uint8_t byField8[64];
} ZAFO_DVR_REMOTE_ITEM2057;

typedef struct ZAFO_DVR_REMOTE_COND2060 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[2];
    uint32_t dwField8[12];
    uint8_t byField56;
    uint8_t byReserved57[3];
    uint32_t dwField60[4];
    uint8_t byReserved76[32];
} ZAFO_DVR_REMOTE_COND2060;

typedef struct ZAFO_DVR_REMOTE_ITEM2060 {
    uint32_t dwSize;
    uint32_t dwField4[6];
    uint8_t byField28;
    uint8_t byReserved29[3];
    uint32_t dwField32[5];
    uint8_t byReserved52[32];
} ZAFO_DVR_REMOTE_ITEM2060;

typedef struct ZAFO_DVR_IPV6_LIST_COND {
    uint32_t dwField0;
    uint8_t byField4[6];
    uint8_t byReserved10[66];
} ZAFO_DVR_IPV6_LIST_COND;

typedef struct ZAFO_DVR_IPV6_LIST_ITEM {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint8_t byField8[64];
    uint8_t byReserved72[64];
} ZAFO_DVR_IPV6_LIST_ITEM;

typedef struct ZAFO_DVR_REMOTE_COND3370 {
    uint32_t dwSize; /**< Not checked. */
    uint8_t byField4;
    uint8_t byReserved5[63];
} ZAFO_DVR_REMOTE_COND3370;

typedef struct ZAFO_DVR_ECT_CHANNEL_STATE {
    uint32_t dwSize; /**< 308, the record's size on the wire. */
    uint8_t byField4[4];
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    ZAFO_DVR_IPADDR struAddress[6];
    uint32_t dwField884;
    uint8_t byField888;
    uint8_t byReserved889[139];
} ZAFO_DVR_ECT_CHANNEL_STATE;

/** The storage server whose directories are wanted. */
typedef struct ZAFO_DVR_NAS_SEARCH_COND {
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField144;
    uint8_t byReserved146[10];
} ZAFO_DVR_NAS_SEARCH_COND;

typedef struct ZAFO_DVR_NAS_DIRECTORY {
    char sDirectory[128];
    uint8_t byReserved128[20];
} ZAFO_DVR_NAS_DIRECTORY;

typedef struct ZAFO_DVR_REMOTE_UPLOAD {
    char sFilePath[ZAFO_UPLOAD_PATH_SIZE]; /**< Terminated. The device gets the file, never its path. */
    uint8_t byReserved260[32];
} ZAFO_DVR_REMOTE_UPLOAD;

typedef struct ZAFO_DVR_REMOTE_UPLOAD_ENTRY {
    uint16_t wField0;
    uint16_t wField2;
    uint8_t byReserved4[32];
} ZAFO_DVR_REMOTE_UPLOAD_ENTRY;

/** What the device says about a file that it refused. */
typedef struct ZAFO_DVR_REMOTE_UPLOAD_RESULT {
    ZAFO_DVR_REMOTE_UPLOAD_ENTRY struEntry[ZAFO_UPLOAD_ENTRY_COUNT];
} ZAFO_DVR_REMOTE_UPLOAD_RESULT;

typedef struct ZAFO_DVR_STREAM_UPLOAD {
    ZAFO_DVR_STREAM_INFO struStream[ZAFO_UPLOAD_ENTRY_COUNT];
    char sFilePath[ZAFO_UPLOAD_PATH_SIZE]; /**< Terminated. The device gets the file, never its path. */
} ZAFO_DVR_STREAM_UPLOAD;

typedef struct ZAFO_DVR_STREAM_UPLOAD_ENTRY {
    ZAFO_DVR_STREAM_INFO struStream;
    uint16_t wField72;
    uint8_t byReserved74[30];
} ZAFO_DVR_STREAM_UPLOAD_ENTRY;

/** What the device says about a file that it refused, by stream. */
typedef struct ZAFO_DVR_STREAM_UPLOAD_RESULT {
    ZAFO_DVR_STREAM_UPLOAD_ENTRY struEntry[ZAFO_UPLOAD_ENTRY_COUNT];
} ZAFO_DVR_STREAM_UPLOAD_RESULT;

typedef struct ZAFO_DVR_ACCESS_CAMERA_INFO {
    uint32_t dwSize; /**< sizeof this record. Not checked. */
    char sField4[32];
    uint8_t byField36;
    uint8_t byReserved37[3];
    uint32_t dwChannel; /**< For ZAFO_REMOTE_SET_ACCESS_CAMERA; the export has an argument for it. */
    uint8_t byReserved44[24];
} ZAFO_DVR_ACCESS_CAMERA_INFO;

typedef struct ZAFO_DVR_N_PLUS_ONE_KIND0 {
    ZAFO_DVR_IPADDR struAddress;
    uint8_t byField144[4];
    ZAFO_DVR_TIME_COMPACT struField148;
    ZAFO_DVR_TIME_COMPACT struField156;
    char sField164[48];
    uint32_t dwField212;
    uint8_t byField216[16];
    char sField232[24];
    uint16_t wField256;
    uint8_t byReserved258[2];
} ZAFO_DVR_N_PLUS_ONE_KIND0;

typedef struct ZAFO_DVR_N_PLUS_ONE_KIND1 {
    ZAFO_DVR_IPADDR struAddress;
    uint8_t byField144;
    uint8_t byField145;
    uint16_t wField146;
} ZAFO_DVR_N_PLUS_ONE_KIND1;

/** A device of an N+1 group. */
typedef struct ZAFO_DVR_N_PLUS_ONE_DEVICE_INFO {
    uint32_t dwSize;
    union {
        uint8_t byRoom[512];
        ZAFO_DVR_N_PLUS_ONE_KIND0 struKind0;
        ZAFO_DVR_N_PLUS_ONE_KIND1 struKind1;
    } uDevice;
    uint8_t byKind; /**< Picks the member of uDevice, which stays zero for another kind. */
    uint8_t byReserved517[127];
} ZAFO_DVR_N_PLUS_ONE_DEVICE_INFO;

typedef enum ZAFO_GPS_MODE { ZAFO_GPS_BY_RANGE = 0, ZAFO_GPS_AT_TIME = 1 } ZAFO_GPS_MODE;

typedef struct ZAFO_DVR_GPS_RANGE {
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint32_t dwField48;
    uint8_t byField52[76];
} ZAFO_DVR_GPS_RANGE;

typedef struct ZAFO_DVR_GPS_MOMENT {
    ZAFO_DVR_TIME_WORDS struTime;
    uint8_t byField24[104];
} ZAFO_DVR_GPS_MOMENT;

/** Another mode, an invalid time or a start after the stop is ZAFO_ERR_PARAMETER. */
typedef struct ZAFO_DVR_VEHICLE_GPS_COND {
    uint32_t dwMode; /**< A ZAFO_GPS_MODE, which picks the member of uWhen. */
    union {
        ZAFO_DVR_GPS_RANGE struRange;
        ZAFO_DVR_GPS_MOMENT struMoment;
    } uWhen;
} ZAFO_DVR_VEHICLE_GPS_COND;

typedef struct ZAFO_DVR_VEHICLE_GPS_INFO {
    uint8_t byField0[4];
    uint16_t wField4;
    uint16_t wField6;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    uint32_t dwField20;
    uint8_t byField24[8];
    ZAFO_DVR_TIME_WORDS struTime;
    uint8_t byField56[12];
} ZAFO_DVR_VEHICLE_GPS_INFO;

#endif
