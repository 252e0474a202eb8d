/* The lists and controls of a video control system. A wrong dwSize is ZAFO_ERR_PARAMETER. */
#ifndef QUORVEX_VCS_H
#define QUORVEX_VCS_H

#include <quorvex/config/vcs.h>
#include <quorvex/matrix_resources.h>

/** The caller's array for a list. With a NULL pItems and a dwItemsSize of 0, only the count is fetched.
 *  Otherwise the call fails with ZAFO_ERR_BUFFER_TOO_SMALL, and dwCount set, when the array is too small. */
typedef struct ZAFO_DVR_VCS_LIST {
    uint32_t dwSize;  /**< sizeof, or 84; else ZAFO_ERR_VERSION_MISMATCH. */
    uint32_t dwCount; /**< Written by the call. */
    void* pItems;
#if UINTPTR_MAX == 0xFFFFFFFF
    uint32_t dwPointerPadding;
#endif
    uint32_t dwItemsSize; /**< In bytes. */
    uint8_t byReserved20[64];
} ZAFO_DVR_VCS_LIST;

/** The same for the list of devices. */
typedef struct ZAFO_DVR_VCS_DEVICE_LIST {
    uint32_t dwItemSize; /**< Written by the call. */
    uint32_t dwCount;    /**< Written by the call. */
    void* pItems;
#if UINTPTR_MAX == 0xFFFFFFFF
    uint32_t dwPointerPadding;
#endif
    uint32_t dwItemsSize; /**< In bytes. */
} ZAFO_DVR_VCS_DEVICE_LIST;

/** Type 3 sends one argument, and the types 4 and 5 send both. */
typedef struct ZAFO_DVR_VCS_SCREEN_CONTROL {
    uint32_t dwSize;
    uint32_t dwType;
    uint8_t byField8;
    uint8_t byReserved9[3];
    uint8_t byArguments[2];
    uint8_t byReserved14[66];
} ZAFO_DVR_VCS_SCREEN_CONTROL;

typedef struct ZAFO_DVR_VCS_INPUT_STATUS {
    uint16_t wField0;
    uint8_t byField2[10];
    uint32_t dwField12;
    uint8_t byField16[64];
} ZAFO_DVR_VCS_INPUT_STATUS;

typedef struct ZAFO_DVR_VCS_TEXT {
    uint32_t dwSize;
    uint8_t byField4[36];
} ZAFO_DVR_VCS_TEXT;

/** The kinds of device without parts. Every other kind has 16. */
enum { ZAFO_VCS_KIND_BARE = 4, ZAFO_VCS_KIND_NETWORK_SIGNAL = 5 };

typedef union ZAFO_DVR_VCS_DEVICE_DETAILS {
    ZAFO_DVR_VCS_NETWORK_SIGNAL struSignal;
    ZAFO_DVR_CFG1654 struParts[16];
} ZAFO_DVR_VCS_DEVICE_DETAILS;

typedef struct ZAFO_DVR_VCS_DEVICE_ITEM {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byField12[2];
    uint8_t byKind;
    uint8_t byField15;
    uint8_t byField16[16];
    uint8_t byField32[32];
    ZAFO_DVR_VCS_ADDRESS_BLOCK struBlocks[2];
    uint8_t byField992[48];
    ZAFO_DVR_VCS_DEVICE_DETAILS uDetails;
    uint32_t dwField2448;
    uint8_t byReserved2452[48];
} ZAFO_DVR_VCS_DEVICE_ITEM;

typedef struct ZAFO_DVR_VCS_ABILITY_GROUP {
    uint8_t byField0[2];
    uint8_t byReserved2[2];
    uint32_t dwField4[32];
} ZAFO_DVR_VCS_ABILITY_GROUP;

/** The answer to ZAFO_ABILITY_VCS_600. */
typedef struct ZAFO_DVR_VCS_ABILITY600 {
    uint32_t dwSize;
    uint8_t byField4[8];
    uint8_t byReserved12[5];
    uint8_t byField17[3];
    ZAFO_DVR_VCS_ABILITY_GROUP struGroups[4];
    uint8_t byField548[2];
    uint16_t wField550[4];
    uint8_t byField558;
    uint8_t byReserved559[49];
} ZAFO_DVR_VCS_ABILITY600;

typedef struct ZAFO_DVR_VCS_ABILITY_ENTRY {
    uint32_t dwField0;
    uint8_t byField4[16];
} ZAFO_DVR_VCS_ABILITY_ENTRY;

/** The answer to ZAFO_ABILITY_VCS_610. */
typedef struct ZAFO_DVR_VCS_ABILITY610 {
    uint32_t dwSize;
    uint8_t byField4[5];
    uint8_t byReserved9[19];
    uint8_t byField28[2];
    uint16_t wField30;
    ZAFO_DVR_VCS_ABILITY_ENTRY struEntries[20];
    uint8_t byReserved432[24];
} ZAFO_DVR_VCS_ABILITY610;

/** Lists the windows that the list's wSelector picks, as ZAFO_DVR_VCS_WINDOW records. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAllValidWinInfo(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList);

/** Lists the state of the inputs, as ZAFO_DVR_VCS_INPUT_STATUS records. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetScreenInputStatus(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList);

/** Lists the screens as ZAFO_DVR_VCS_DISPLAY_SCREEN records, and sets dwItemsSize to the bytes they take.
 *  Without an array and its size, it only tells that and the count. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetScreenList(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList);

/** Lists the plans that the selector picks, as ZAFO_DVR_VCS_PLAN records. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPlanList(int32_t lUserID, uint32_t dwSelector,
                                                  ZAFO_DVR_VCS_LIST* lpList);

/** Lists ZAFO_DVR_VCS_INPUT_SIGNAL records for dwSelector, a value the device interprets. An older device
 * always has ZAFO_VCS_MAX_ITEMS. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetInputSignalList(int32_t lUserID, uint32_t dwSelector,
                                                         ZAFO_DVR_VCS_LIST* lpList);

/** Lists the system's devices, as ZAFO_DVR_VCS_DEVICE_ITEM records. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDevList(int32_t lUserID, ZAFO_DVR_VCS_DEVICE_LIST* lpList);

/** Controls screen number dwScreen. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ScreenCtrl(int32_t lUserID, uint32_t dwScreen,
                                                 const ZAFO_DVR_VCS_SCREEN_CONTROL* lpControl);

/** Applies control dwControl, the device's own number, to a window of screen number dwScreen. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ScreenWinCtrl(int32_t lUserID, uint32_t dwScreen, uint32_t dwControl,
                                                    const ZAFO_DVR_VCS_WINDOW* lpWindow);

/** Controls the text that screen number dwScreen shows. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_TextShowCtrl(int32_t lUserID, uint32_t dwScreen,
                                                   const ZAFO_DVR_VCS_TEXT* lpText);

/** Controls a picture. byFirst, bySecond and byThird are the device's to interpret. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PicControl(int32_t lUserID, uint8_t byFirst, uint8_t bySecond,
                                                 uint8_t byThird);

/** Sets a screen's relation. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetScreenRelation(int32_t lUserID,
                                                        const ZAFO_DVR_VCS_DISPLAY_SCREEN* lpScreen);

/** Adds a network signal and returns its ID. Errors: ZAFO_ERR_PARAMETER when dwResultSize does not hold it.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddNetSignal(int32_t lUserID,
                                                   const ZAFO_DVR_VCS_NETWORK_SIGNAL* lpSignal,
                                                   ZAFO_DVR_VCS_DEVICE_ID* lpResult, uint32_t dwResultSize);

#endif
