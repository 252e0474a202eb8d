/* The records of the black list, of face detection, and of the face and snapshot databases. */
#ifndef QUORVEX_FACE_RECORDS_H
#define QUORVEX_FACE_RECORDS_H

#include <quorvex/shapes.h>

#define ZAFO_MAX_BLACKLIST_PICTURES 10
#define ZAFO_MAX_DETECTED_FACES 30

/** The room that each of a caller's buffers for a picture from the device must have. */
#define ZAFO_FACE_PICTURE_BUFFER_SIZE 0x200000

typedef struct ZAFO_VCA_PERSON {
    uint8_t byField0;
    uint8_t byField1;
    char sField2[10];
    char sField12[32];
    uint16_t wDate[4];
    uint8_t byReserved52[4];
    char sField56[32];
} ZAFO_VCA_PERSON;

typedef struct ZAFO_VCA_QUERY_PERSON {
    uint8_t byField0;
    uint8_t byField1;
    char sField2[10];
    char sField12[10];
    char sField22[32];
    uint16_t wDate[4];
    uint8_t byReserved62[4];
    char sField66[32];
} ZAFO_VCA_QUERY_PERSON;

typedef struct ZAFO_VCA_PICTURE_MODEL {
    uint32_t dwField0;
    uint32_t dwField4;
    ZAFO_VCA_RECT struRect8;
} ZAFO_VCA_PICTURE_MODEL;

/** A person on the black list. dwSize does not travel. */
typedef struct ZAFO_VCA_BLACKLIST_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byField12;
    uint8_t byField13;
    uint8_t byReserved14[2];
    ZAFO_VCA_PERSON struPerson;
    uint8_t byReserved104[20];
    char sField124[32];
    uint8_t byReserved156[20];
} ZAFO_VCA_BLACKLIST_INFO;

typedef struct ZAFO_VCA_BLACKLIST_PICTURE {
    uint32_t dwPictureLength[2];
    uint8_t byReserved8[20];
    uint8_t* pPicture[2];
} ZAFO_VCA_BLACKLIST_PICTURE;

/** The pictures of all ten slots are sent, whatever the count says. */
typedef struct ZAFO_VCA_BLACKLIST_ENTRY {
    uint32_t dwSize;
    ZAFO_VCA_BLACKLIST_INFO struInfo;
    uint32_t dwPictureCount;
    ZAFO_VCA_BLACKLIST_PICTURE struSlot[10];
    uint8_t byReservedTail[40];
} ZAFO_VCA_BLACKLIST_ENTRY;

typedef struct ZAFO_VCA_BLACKLIST_FAST_ENTRY {
    uint32_t dwSize;
    ZAFO_VCA_BLACKLIST_INFO struInfo;
    uint32_t dwPictureLength;
    uint8_t byReserved184[124];
    const uint8_t* pPicture;
} ZAFO_VCA_BLACKLIST_FAST_ENTRY;

typedef struct ZAFO_VCA_BLACKLIST_COND {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byReserved10[2];
    ZAFO_VCA_PERSON struPerson;
    uint8_t byReserved100[40];
} ZAFO_VCA_BLACKLIST_COND;

typedef struct ZAFO_VCA_BLACKLIST_PICTURES {
    uint32_t dwSize;
    uint32_t dwPictureCount;
    uint8_t byReserved8[20];
    ZAFO_VCA_BLACKLIST_PICTURE struSlot[10];
} ZAFO_VCA_BLACKLIST_PICTURES;

typedef struct ZAFO_VCA_DETECT_IMAGE_COND {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[22];
    ZAFO_VCA_RECT_PAIR struRectPair;
    ZAFO_VCA_POLYGON struPolygon;
    uint32_t dwField148;
    uint32_t dwField152;
    uint32_t dwPictureLength;
    uint8_t byReserved160[20];
    const uint8_t* pPicture;
    uint8_t byReservedTail[20];
} ZAFO_VCA_DETECT_IMAGE_COND;

typedef struct ZAFO_VCA_DETECTED_FACE {
    uint32_t dwPictureLength;
    uint32_t dwField4;
    ZAFO_VCA_RECT struRect8;
    uint8_t byReserved24[20];
    uint8_t* pPicture;
} ZAFO_VCA_DETECTED_FACE;

typedef struct ZAFO_VCA_DETECT_IMAGE_RESULT {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byReserved8[20];
    uint32_t dwFaceCount;
    ZAFO_VCA_DETECTED_FACE struFace[30];
} ZAFO_VCA_DETECT_IMAGE_RESULT;

typedef struct ZAFO_VCA_FACE_MATCH_PIC_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byReserved16[20];
} ZAFO_VCA_FACE_MATCH_PIC_COND;

typedef struct ZAFO_VCA_FACE_MATCH_PICTURES {
    uint32_t dwSize;
    uint32_t dwPictureLength[2];
    uint8_t byReserved12[20];
    uint8_t* pPicture[2];
} ZAFO_VCA_FACE_MATCH_PICTURES;

typedef struct ZAFO_VCA_MODEL_PICTURES {
    uint32_t dwPictureLength[2];
    uint8_t byReserved8[20];
    uint8_t* pPicture[2];
} ZAFO_VCA_MODEL_PICTURES;

/** dwSize is neither checked nor sent. */
typedef struct ZAFO_VCA_MATCH_PIC_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byReserved16[64];
} ZAFO_VCA_MATCH_PIC_COND;

typedef struct ZAFO_VCA_MATCH_PICTURE {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwPictureLength;
    uint8_t byReserved20[64];
    uint8_t* pPicture;
} ZAFO_VCA_MATCH_PICTURE;

/** The condition of a search for snapshots or for face matches. */
typedef struct ZAFO_DVR_SNAP_PIC_COND {
    uint32_t dwField0;
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byReserved52[12];
} ZAFO_DVR_SNAP_PIC_COND;

typedef struct ZAFO_DVR_SNAP_PIC_ADVANCED_COND {
    uint32_t dwField0;
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byField52;
    uint8_t byReserved53[23];
    uint32_t dwKind;
    union {
        ZAFO_VCA_PICTURE_MODEL struKind0;
        uint32_t dwKind1;
    } uKind;
    uint8_t byReserved104[20];
} ZAFO_DVR_SNAP_PIC_ADVANCED_COND;

/** A picture longer than byPicture is cut, and dwPictureLength still gives its whole length. */
typedef struct ZAFO_DVR_SNAP_PIC_INFO {
    uint32_t dwField0;
    uint32_t dwPictureLength;
    uint32_t dwField8[6];
    uint32_t dwField32;
    uint8_t byReserved36[16];
    uint8_t byPicture[6144];
} ZAFO_DVR_SNAP_PIC_INFO;

typedef struct ZAFO_VCA_DATABASE_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    char sField12[32];
    char sField44[64];
    uint8_t byReserved108[20];
} ZAFO_VCA_DATABASE_INFO;

typedef struct ZAFO_VCA_DATABASE_FIND_COND {
    uint32_t dwField0;
    uint8_t byReserved4[12];
} ZAFO_VCA_DATABASE_FIND_COND;

typedef struct ZAFO_VCA_DATABASE_DELETE_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[64];
} ZAFO_VCA_DATABASE_DELETE_COND;

typedef struct ZAFO_VCA_FACE_RECORD {
    uint32_t dwSize;
    uint32_t dwField4;
    ZAFO_VCA_PERSON struPerson;
    uint8_t byReserved96[20];
    ZAFO_VCA_PICTURE_MODEL struModel;
    uint8_t byReserved140[20];
    char sField160[32];
    char sField192[64];
    uint8_t byReserved256[32];
} ZAFO_VCA_FACE_RECORD;

typedef struct ZAFO_VCA_FACE_FAST_RECORD {
    uint32_t dwSize;
    ZAFO_VCA_PERSON struPerson;
    uint8_t byReserved92[20];
    uint8_t byField112[96];
    uint32_t dwPictureLength;
    uint8_t byReserved212[80];
    const uint8_t* pPicture;
} ZAFO_VCA_FACE_FAST_RECORD;

/** How a delete condition chooses its records. With any other value, only the mode is sent. */
enum { ZAFO_DELETE_BY_ID = 0, ZAFO_DELETE_BY_MATCH = 1 };

typedef struct ZAFO_VCA_FACE_DELETE_COND {
    uint32_t dwMode;
    union {
        uint32_t dwRecordID;
        ZAFO_VCA_QUERY_PERSON struMatch;
    } uBy;
    uint8_t byReserved104[60];
} ZAFO_VCA_FACE_DELETE_COND;

typedef struct ZAFO_VCA_SNAP_RECORD {
    uint32_t dwField0[13];
    uint8_t byField52[88];
} ZAFO_VCA_SNAP_RECORD;

typedef struct ZAFO_VCA_SNAP_DELETE_COND {
    uint32_t dwMode;
    union {
        uint32_t dwRecordID;
        ZAFO_VCA_SNAP_RECORD struMatch;
    } uBy;
    uint8_t byReserved144[52];
} ZAFO_VCA_SNAP_DELETE_COND;

/** What a search compares with. With any other mode the search is sent without it. */
enum { ZAFO_SEARCH_BY_MODEL = 0, ZAFO_SEARCH_BY_WORDS = 1 };

typedef struct ZAFO_VCA_SEARCH_SUBJECT {
    uint32_t dwMode;
    union {
        ZAFO_VCA_PICTURE_MODEL struModel;
        uint32_t dwWord[3];
    } uBy;
} ZAFO_VCA_SEARCH_SUBJECT;

typedef struct ZAFO_VCA_FACE_INQUIRE_COND {
    uint32_t dwField0;
    ZAFO_VCA_QUERY_PERSON struPerson;
    uint8_t byReserved102[102];
} ZAFO_VCA_FACE_INQUIRE_COND;

typedef struct ZAFO_VCA_FACE_SEARCH_COND {
    uint32_t dwField0;
    ZAFO_VCA_QUERY_PERSON struPerson;
    uint8_t byReserved102[22];
    ZAFO_VCA_SEARCH_SUBJECT struSubject;
    uint8_t byReserved152[92];
    uint32_t dwField244;
    uint16_t wField248;
    uint8_t byReserved250[78];
} ZAFO_VCA_FACE_SEARCH_COND;

typedef struct ZAFO_VCA_SNAP_SEARCH_COND {
    uint32_t dwField0[14];
    uint8_t byField56[24];
    uint8_t byField80[64];
    ZAFO_VCA_SEARCH_SUBJECT struSubject;
    uint8_t byReserved172[92];
    uint32_t dwField264;
    uint16_t wField268;
    uint8_t byReserved270[78];
} ZAFO_VCA_SNAP_SEARCH_COND;

typedef struct ZAFO_VCA_FACE_INQUIRE_RESULT {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_PERSON struPerson;
    uint8_t byReserved100[20];
    char sField120[32];
    char sField152[64];
    uint32_t dwField216;
    uint32_t dwPictureLength;
    uint8_t byReserved224[80];
    const uint8_t* pPicture;
} ZAFO_VCA_FACE_INQUIRE_RESULT;

typedef struct ZAFO_VCA_FACE_SEARCH_RESULT {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_PERSON struPerson;
    uint8_t byReserved100[20];
    char sField120[32];
    char sField152[64];
    float fField216;
    uint32_t dwField220;
    uint32_t dwPictureLength;
    uint8_t byReserved228[80];
    const uint8_t* pPicture;
} ZAFO_VCA_FACE_SEARCH_RESULT;

typedef struct ZAFO_VCA_SNAP_INQUIRE_RESULT {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12[6];
    uint8_t byField36[24];
    char sField60[32];
    char sField92[32];
    uint32_t dwField124;
    uint32_t dwPictureLength;
    uint8_t byReserved132[80];
    const uint8_t* pPicture;
} ZAFO_VCA_SNAP_INQUIRE_RESULT;

typedef struct ZAFO_VCA_SNAP_SEARCH_RESULT {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12[6];
    uint8_t byField36[24];
    char sField60[32];
    char sField92[32];
    float fField124;
    uint32_t dwField128;
    uint32_t dwPictureLength;
    uint8_t byReserved136[80];
    const uint8_t* pPicture;
} ZAFO_VCA_SNAP_SEARCH_RESULT;

#endif
