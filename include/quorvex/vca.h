/* Calls that drive the video analysis of a channel, and the PTZ positions that it works from. */
#ifndef QUORVEX_VCA_H
#define QUORVEX_VCA_H

#include <quorvex/config/vca.h>

typedef struct ZAFO_VCA_VERSION {
    uint16_t wField0;
    uint16_t wField2;
    uint16_t wField4;
    uint16_t wField6;
    uint16_t wField8;
    uint8_t byField10;
    uint8_t byField11;
} ZAFO_VCA_VERSION;

/** dwSize is not checked. */
typedef struct ZAFO_VCA_DRAW_MODE {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint8_t byField8[4]; /**< Sent, but never read back. */
} ZAFO_VCA_DRAW_MODE;

typedef struct ZAFO_VCA_TRACK_BY_POINT {
    ZAFO_VCA_POINT struPoint;
    uint32_t dwField8;
    uint32_t dwField12;
} ZAFO_VCA_TRACK_BY_POINT;

typedef struct ZAFO_VCA_TRACK_BY_WORD {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
} ZAFO_VCA_TRACK_BY_WORD;

typedef struct ZAFO_VCA_TRACK_MODE {
    uint32_t dwSize;
    uint8_t byMode;
    uint8_t byField5;
    uint8_t byReserved6[2];
    union {
        ZAFO_VCA_TRACK_BY_POINT struByPoint; /**< Modes 0 and 1. */
        ZAFO_VCA_TRACK_BY_WORD struByWord;   /**< Mode 2. */
    } uBody;
} ZAFO_VCA_TRACK_MODE;

typedef struct ZAFO_DVR_PTZ_POSITION {
    uint8_t byField0;
    uint8_t byReserved1[3];
    char sField4[32];
    ZAFO_DVR_SHORT_RECT struField36;
    uint8_t byReserved44[40];
} ZAFO_DVR_PTZ_POSITION;

typedef struct ZAFO_DVR_POSITION_RULE {
    uint32_t dwSize;
    ZAFO_DVR_PTZ_POSITION struPosition;
    ZAFO_VCA_RULECFG struRules;
    uint8_t byReserved3236[80];
} ZAFO_DVR_POSITION_RULE;

typedef struct ZAFO_DVR_POSITION_RULE_V41 {
    uint32_t dwSize;
    ZAFO_DVR_PTZ_POSITION struPosition;
    ZAFO_VCA_RULECFG_V41 struRules;
    uint8_t byField5092;
    uint8_t byReserved5093;
    uint16_t wField5094;
    uint8_t byReserved5096[76];
} ZAFO_DVR_POSITION_RULE_V41;

typedef struct ZAFO_DVR_PATROL_POINT {
    uint16_t wField0;
    uint8_t byField2;
    uint8_t byReserved3[5];
} ZAFO_DVR_PATROL_POINT;

typedef struct ZAFO_DVR_PATROL_TRACK {
    uint32_t dwSize;
    ZAFO_DVR_PATROL_POINT struPoint[10];
    uint8_t byReserved84[16];
} ZAFO_DVR_PATROL_TRACK;

typedef struct ZAFO_DVR_LIMIT_ANGLE {
    uint8_t byField0;
    uint8_t byReserved1[3];
    ZAFO_DVR_SHORT_RECT struLimit[4];
    uint8_t byReserved36[20];
} ZAFO_DVR_LIMIT_ANGLE;

/** The answer to ZAFO_ABILITY_ANALYSIS_100. */
typedef struct ZAFO_VCA_ABILITY100 {
    uint32_t dwSize;
    uint8_t byField4[18];
    uint8_t byReserved22[22];
} ZAFO_VCA_ABILITY100;

/** The input of ZAFO_ABILITY_ANALYSIS_110. Its bytes travel as they stand. */
typedef struct ZAFO_VCA_ABILITY110_COND {
    uint8_t byField0; /**< With 7 the answer is a ZAFO_VCA_ABILITY110_TYPE7, else a ZAFO_VCA_ABILITY110. */
    uint8_t byField1;
    uint16_t wField2;
} ZAFO_VCA_ABILITY110_COND;

typedef struct ZAFO_VCA_ABILITY110 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byField10;
    uint8_t byReserved11[9];
} ZAFO_VCA_ABILITY110;

/** dwSize reads 4, whatever follows it. */
typedef struct ZAFO_VCA_ABILITY110_TYPE7 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byReserved10[2];
} ZAFO_VCA_ABILITY110_TYPE7;

/** The modes of ZAFO_DVR_VerifyCalibration. */
enum {
    ZAFO_VERIFY_POINT = 1,    /**< From a ZAFO_VCA_POINT to a ZAFO_VCA_RECT. */
    ZAFO_VERIFY_SAMPLE_2 = 2, /**< From a ZAFO_VCA_CALIBRATION_SAMPLE to a float. */
    ZAFO_VERIFY_SAMPLE_3 = 3  /**< The same. */
};

/** Reads a channel's track mode. What a short reply lacks reads as zero. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetTrackMode(int32_t lUserID, int32_t lChannel,
                                                   ZAFO_VCA_TRACK_MODE* lpMode);

/** Writes a channel's track mode. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetTrackMode(int32_t lUserID, int32_t lChannel,
                                                   const ZAFO_VCA_TRACK_MODE* lpMode);

/** Reads a channel's draw mode. What a short reply lacks reads as zero. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetVCADrawMode(int32_t lUserID, int32_t lChannel,
                                                     ZAFO_VCA_DRAW_MODE* lpMode);

/** Writes a channel's draw mode. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVCADrawMode(int32_t lUserID, int32_t lChannel,
                                                     const ZAFO_VCA_DRAW_MODE* lpMode);

/** Reads the value of behaviour parameter dwKey into *pValue. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetBehaviorParamKey(int32_t lUserID, int32_t lChannel, uint32_t dwKey,
                                                          uint32_t* pValue);

/** Writes dwValue to behaviour parameter dwKey. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetBehaviorParamKey(int32_t lUserID, int32_t lChannel, uint32_t dwKey,
                                                          uint32_t dwValue);

/** Reads a channel's scene mode, the device's own number, into *pMode. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSceneMode(int32_t lUserID, int32_t lChannel, uint32_t* pMode);

/** Writes a channel's scene mode, dwMode, the device's own number. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetSceneMode(int32_t lUserID, int32_t lChannel, uint32_t dwMode);

/** Reads the version of a channel's analysis library. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetVCAVersion(int32_t lUserID, int32_t lChannel,
                                                    ZAFO_VCA_VERSION* lpVersion);

/** Restarts a channel's analysis library. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_VCA_RestartLib(int32_t lUserID, int32_t lChannel);

/** Resets a channel's counter. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ResetCounter(int32_t lUserID, int32_t lChannel);

/**
 * Has the device apply a channel's calibration to the input record at lpInBuffer (dwInSize bytes), and
 * writes its answer to the caller's lpOutBuffer of dwOutSize bytes. dwMode is a ZAFO_VERIFY_* value, which
 * names the two records. Another mode, or a NULL buffer or one smaller than its record, is
 * ZAFO_ERR_PARAMETER.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_VerifyCalibration(int32_t lUserID, uint32_t dwMode, int32_t lChannel,
                                                        const void* lpInBuffer, uint32_t dwInSize,
                                                        void* lpOutBuffer, uint32_t dwOutSize);

/** Reads stored PTZ position lIndex. An index outside 0 to 255 is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPtzPosition(int32_t lUserID, int32_t lChannel, int32_t lIndex,
                                                     ZAFO_DVR_PTZ_POSITION* lpPosition);

/** Writes stored PTZ position lIndex. An index outside 0 to 255 is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPtzPosition(int32_t lUserID, int32_t lChannel, int32_t lIndex,
                                                     const ZAFO_DVR_PTZ_POSITION* lpPosition);

/** Reads patrol track lIndex. An index outside 0 to 255 is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPatrolTrack(int32_t lUserID, int32_t lChannel, int32_t lIndex,
                                                     ZAFO_DVR_PATROL_TRACK* lpTrack);

/** Writes patrol track lIndex. An index outside 0 to 255 is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPatrolTrack(int32_t lUserID, int32_t lChannel, int32_t lIndex,
                                                     const ZAFO_DVR_PATROL_TRACK* lpTrack);

/** Reads the limit angles of position dwPosition. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPositionLimitAngle(int32_t lUserID, int32_t lChannel,
                                                            uint32_t dwPosition,
                                                            ZAFO_DVR_LIMIT_ANGLE* lpLimits);

/** Writes the limit angles of position dwPosition. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPositionLimitAngle(int32_t lUserID, int32_t lChannel,
                                                            uint32_t dwPosition,
                                                            const ZAFO_DVR_LIMIT_ANGLE* lpLimits);

/** Reads the limit angles of patrol byIndex. What a short reply lacks reads as zero. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPatrolLimitAngle(int32_t lUserID, int32_t lChannel, uint8_t byIndex,
                                                          ZAFO_DVR_LIMIT_ANGLE* lpLimits);

/** Writes the limit angles of patrol byIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPatrolLimitAngle(int32_t lUserID, int32_t lChannel, uint8_t byIndex,
                                                          const ZAFO_DVR_LIMIT_ANGLE* lpLimits);

/** Reads the analysis rules of position dwPosition. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPositionRule(int32_t lUserID, int32_t lChannel, uint32_t dwPosition,
                                                      ZAFO_DVR_POSITION_RULE* lpRule);

/**
 * Writes the analysis rules of position dwPosition. Errors: ZAFO_ERR_PARAMETER for a null record,
 * ZAFO_ERR_VERSION_MISMATCH for rules that can't be converted (a rectangle side below 0 or too long).
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPositionRule(int32_t lUserID, int32_t lChannel, uint32_t dwPosition,
                                                      const ZAFO_DVR_POSITION_RULE* lpRule);

/** As ZAFO_DVR_GetPositionRule, in the newer form. What an older device lacks reads as zero. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPositionRule_V41(int32_t lUserID, int32_t lChannel,
                                                          uint32_t dwPosition,
                                                          ZAFO_DVR_POSITION_RULE_V41* lpRule);

/**
 * As ZAFO_DVR_SetPositionRule, in the newer form. An older device gets what the older form holds, except
 * struRules.byField6.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPositionRule_V41(int32_t lUserID, int32_t lChannel,
                                                          uint32_t dwPosition,
                                                          const ZAFO_DVR_POSITION_RULE_V41* lpRule);

#endif
