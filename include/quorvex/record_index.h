/* The labels, time span and index of a device's recordings. A NULL record is ZAFO_ERR_PARAMETER. */
#ifndef QUORVEX_RECORD_INDEX_H
#define QUORVEX_RECORD_INDEX_H

#include <quorvex/recordings.h>

typedef struct ZAFO_DVR_LABEL_SLOT {
    ZAFO_DVR_LABEL_ID struLabel;
    uint8_t byReserved64[8];
} ZAFO_DVR_LABEL_SLOT;

typedef struct ZAFO_DVR_DELETE_LABEL_COND {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5;
    uint16_t wField6;
    ZAFO_DVR_LABEL_SLOT struSlot[20];
    uint8_t byReserved1448[160];
} ZAFO_DVR_DELETE_LABEL_COND;

typedef struct ZAFO_DVR_MODIFY_LABEL {
    uint8_t byField0[64];
    uint8_t byReserved64[32];
    uint8_t byField96[40];
} ZAFO_DVR_MODIFY_LABEL;

typedef struct ZAFO_DVR_RECORD_SPAN_COND {
    uint32_t dwSize;
    uint8_t byField4[4];
    uint8_t byReserved8[60];
} ZAFO_DVR_RECORD_SPAN_COND;

typedef struct ZAFO_DVR_RECORD_SPAN {
    uint32_t dwSize;
    ZAFO_DVR_TIME_WORDS struStart;
    ZAFO_DVR_TIME_WORDS struEnd;
    uint8_t byField52[4];
    uint8_t byReserved56[32]; /**< Not written. */
} ZAFO_DVR_RECORD_SPAN;

/** Deletes up to twenty labels. dwSize is not checked. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelRecordLabel(int32_t lUserID,
                                                     const ZAFO_DVR_DELETE_LABEL_COND* lpCond);

/** Changes a label. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ModifyRecordLabel(int32_t lUserID,
                                                        const ZAFO_DVR_MODIFY_LABEL* lpLabel);

/**
 * Asks when the recordings of channel dwChannel begin and end.
 *
 * Errors: ZAFO_ERR_PARAMETER for a wrong dwSize; ZAFO_ERR_VERSION_MISMATCH for a reply with a wrong length
 * word.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquiryRecordTimeSpan(int32_t lUserID, uint32_t dwChannel,
                                                            const ZAFO_DVR_RECORD_SPAN_COND* lpCond,
                                                            ZAFO_DVR_RECORD_SPAN* lpSpan);

/** Has the device bring the index of the recordings of channel dwChannel up to date. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateRecordIndex(int32_t lUserID, uint32_t dwChannel);

#endif
