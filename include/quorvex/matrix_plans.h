/* A decoder's plans and code splitters. Of a channel the low byte travels, and of an address the IPv4 text.
 * A get clears its record first, and a reply of the wrong length is ZAFO_ERR_VERSION_MISMATCH. A set does not
 * check dwSize. An address that does not parse travels as 0.0.0.0. */
#ifndef QUORVEX_MATRIX_PLANS_H
#define QUORVEX_MATRIX_PLANS_H

#include <quorvex/decoder_sources.h>

/** The source travels with 3 selectors, and without IPv6 texts or domain. */
typedef struct ZAFO_DVR_MATRIX_LOOP_SOURCE {
    uint32_t dwField0;
    ZAFO_DVR_STREAM_SOURCE_V30 struSource;
} ZAFO_DVR_MATRIX_LOOP_SOURCE;

typedef struct ZAFO_DVR_MATRIX_PLAN_SOURCE {
    uint8_t byField0[8];
    ZAFO_DVR_MATRIX_LOOP_SOURCE struEntry;
    uint8_t byField500[4];
} ZAFO_DVR_MATRIX_PLAN_SOURCE;

/** Seven groups of four slots. */
typedef struct ZAFO_DVR_MATRIX_PLAN_DECODE {
    uint32_t dwSize;
    uint8_t byField4[4];
    ZAFO_DVR_MATRIX_PLAN_SOURCE struSlots[28];
    uint8_t byField14120[4];
} ZAFO_DVR_MATRIX_PLAN_DECODE;

typedef struct ZAFO_DVR_MATRIX_LOOP_PLAN_ARRAY {
    uint32_t dwSize;
    uint32_t dwField4;
    ZAFO_DVR_MATRIX_LOOP_SOURCE struSources[64];
    uint8_t byField31496[16];
} ZAFO_DVR_MATRIX_LOOP_PLAN_ARRAY;

typedef struct ZAFO_DVR_MATRIX_CODE_SPLITTER {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byField150[70];
} ZAFO_DVR_MATRIX_CODE_SPLITTER;

/** Reads a channel's timed decode plan. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetPlanDecode(int32_t lUserID, int32_t lChannel,
                                                          ZAFO_DVR_MATRIX_PLAN_DECODE* lpRecord);

/** Writes a channel's timed decode plan. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetPlanDecode(int32_t lUserID, int32_t lChannel,
                                                          const ZAFO_DVR_MATRIX_PLAN_DECODE* lpRecord);

/** Reads a channel's loop plan. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopPlanArray(int32_t lUserID, int32_t lChannel,
                                                             ZAFO_DVR_MATRIX_LOOP_PLAN_ARRAY* lpRecord);

/** Writes a channel's loop plan. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopPlanArray(int32_t lUserID, int32_t lChannel,
                                                             const ZAFO_DVR_MATRIX_LOOP_PLAN_ARRAY* lpRecord);

/** Reads a channel's code splitter. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetCodeSplitter(int32_t lUserID, int32_t lChannel,
                                                            ZAFO_DVR_MATRIX_CODE_SPLITTER* lpRecord);

/** Writes a channel's code splitter. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetCodeSplitter(int32_t lUserID, int32_t lChannel,
                                                            const ZAFO_DVR_MATRIX_CODE_SPLITTER* lpRecord);

/** Reads the code splitter that is bound to the two numbers dwFirst and dwSecond, the device's to
 *  interpret. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetCodeSplitterAssociate(int32_t lUserID, uint32_t dwFirst,
                                                               uint32_t dwSecond,
                                                               ZAFO_DVR_MATRIX_CODE_SPLITTER* lpRecord);

/** Binds a code splitter to the two numbers dwFirst and dwSecond, the device's to interpret. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetCodeSplitterAssociate(int32_t lUserID, uint32_t dwFirst,
                                                               uint32_t dwSecond,
                                                               const ZAFO_DVR_MATRIX_CODE_SPLITTER* lpRecord);

#endif
