/* Scenes: the stored layouts of a video wall. */
#ifndef QUORVEX_MATRIX_SCENES_H
#define QUORVEX_MATRIX_SCENES_H

#include <quorvex/config/matrix.h>

/** An embedded record with a wrong size word travels as zeros. */
typedef struct ZAFO_DVR_SCENE_WALL {
    uint8_t byField0[4];
    ZAFO_DVR_CFG1202 struEntries[32];
    ZAFO_DVR_CFG1140 struField1284;
} ZAFO_DVR_SCENE_WALL;

typedef struct ZAFO_DVR_SCENE_SOURCE {
    ZAFO_DVR_IPADDR struFirstAddress;
    uint16_t wFirstPort;
    uint8_t byField146[6];
    ZAFO_DVR_IPADDR struSecondAddress;
    uint16_t wSecondPort;
    uint8_t byField298[58];
} ZAFO_DVR_SCENE_SOURCE;

typedef struct ZAFO_DVR_SCENE_ONE_SOURCE {
    uint8_t byField0[4];
    ZAFO_DVR_SCENE_SOURCE struSource;
} ZAFO_DVR_SCENE_ONE_SOURCE;

typedef struct ZAFO_DVR_SCENE_LISTED_SOURCE {
    uint8_t byField0[8];
    ZAFO_DVR_SCENE_SOURCE struSource;
} ZAFO_DVR_SCENE_LISTED_SOURCE;

typedef struct ZAFO_DVR_SCENE_SOURCE_LIST {
    uint16_t wField0;
    uint8_t byField2;
    uint8_t byReserved3;
    ZAFO_DVR_SCENE_LISTED_SOURCE struEntries[16];
    uint8_t byField5828[4];
} ZAFO_DVR_SCENE_SOURCE_LIST;

typedef union ZAFO_DVR_SCENE_SOURCES {
    ZAFO_DVR_SCENE_ONE_SOURCE struOne;
    ZAFO_DVR_SCENE_SOURCE_LIST struList;
} ZAFO_DVR_SCENE_SOURCES;

enum { ZAFO_SCENE_ONE_SOURCE = 1, ZAFO_SCENE_SOURCE_LIST = 2 };

/** uSources travels when byMode is one of the ZAFO_SCENE_* values. */
typedef struct ZAFO_DVR_SCENE_WINDOW {
    uint8_t byMode;
    uint8_t byField1[5];
    uint8_t byReserved6[2];
    ZAFO_DVR_SCENE_SOURCES uSources;
} ZAFO_DVR_SCENE_WINDOW;

/** An older device knows only some resolutions for each output; any other travels as 0. */
typedef struct ZAFO_DVR_SCENE_OUTPUT {
    uint8_t byField0[4];
    uint8_t byOutput;
    uint8_t byField5[7];
    uint32_t dwResolution;
    uint8_t byField16[108];
    uint8_t byField124[7];
    uint8_t byReserved131;
    uint16_t wField132[4];
} ZAFO_DVR_SCENE_OUTPUT;

/** dwSize is sizeof, or 68. */
typedef struct ZAFO_DVR_MATRIX_SCENE_CFG {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint8_t byWallCount;
    uint8_t byField37[3];
    uint16_t wWindowCount;
    uint16_t wOutputCount;
    uint8_t byField44[12];
    ZAFO_DVR_SCENE_WALL* pWalls;
    ZAFO_DVR_SCENE_WINDOW* pWindows;
    ZAFO_DVR_SCENE_OUTPUT* pOutputs;
} ZAFO_DVR_MATRIX_SCENE_CFG;

/** Reads scene number dwScene. On entry the three counts say how many records the arrays hold.
 *  Errors: ZAFO_ERR_BUFFER_TOO_SMALL, with the scene's counts written and no array touched;
 *  ZAFO_ERR_VERSION_MISMATCH for a reply that lacks the records it counts. A success leaves the last error as
 * it was before the call. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSceneCfg(int32_t lUserID, uint32_t dwScene,
                                                        ZAFO_DVR_MATRIX_SCENE_CFG* lpScene);

/** Writes scene number dwScene. Errors: ZAFO_ERR_PARAMETER for a count without its array. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetSceneCfg(int32_t lUserID, uint32_t dwScene,
                                                        const ZAFO_DVR_MATRIX_SCENE_CFG* lpScene);

/** Switches scenes. dwFirst, dwSecond and dwThird are the device's to interpret. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSceneControl(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                                         uint32_t dwThird);

/** Reads the current scene mode, the device's own number, into *pMode. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetCurrentSceneMode(int32_t lUserID, uint32_t* pMode);

#endif
