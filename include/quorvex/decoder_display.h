/* A decoder's outputs: their resolution, layout and logo. */
#ifndef QUORVEX_DECODER_DISPLAY_H
#define QUORVEX_DECODER_DISPLAY_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_MATRIX_DISPLAY_CFG {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint8_t byResolutionCode;
    uint8_t byField7;
    uint32_t dwCount;
    uint8_t byField12[16];
    uint8_t byField28[2];
    uint8_t byModeSettings[16]; /**< In modes 0 and 1. */
    uint8_t byMode;
    uint8_t byField47;
} ZAFO_DVR_MATRIX_DISPLAY_CFG;

typedef struct ZAFO_DVR_MATRIX_DISPLAY_CFG_V40 {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint8_t byResolutionCode;
    uint8_t byField7;
    uint32_t dwCount;
    uint8_t byField12[16];
    uint8_t byField28[2];
    uint8_t byField30;
    uint8_t byMode;
    uint8_t byModeSettings[16]; /**< In mode 0. */
    uint8_t byEntryValue;       /**< In mode 0; for all the counted entries. */
    uint8_t byReserved49[263];
} ZAFO_DVR_MATRIX_DISPLAY_CFG_V40;

typedef struct ZAFO_DVR_MATRIX_DISPLAY_CFG_V41 {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint8_t byOutputClass; /**< Only for older devices of type 201: 1 VGA, 2 HDMI, 3 DVI, or 4. */
    uint8_t byField7;
    uint32_t dwResolution; /**< width * 65536 + height * 128 + refresh rate; some modes add 0x10000000. */
    uint32_t dwCount;
    uint8_t byField16[36];
    uint8_t byField52[2];
    uint8_t byField54;
    uint8_t byMode;
    uint8_t byModeSettings[36];
    uint8_t byEntryValues[36]; /**< One for each counted entry. */
    uint8_t byField128[168];
} ZAFO_DVR_MATRIX_DISPLAY_CFG_V41;

typedef struct ZAFO_DVR_MATRIX_LOGO_INFO {
    uint32_t dwField0;
    uint32_t dwField4;
    uint16_t wField8;
    uint16_t wField10;
    uint8_t byReserved12[4];
    uint8_t byField16;
    uint8_t byField17;
    uint8_t byReserved18[6];
    uint32_t dwPictureLength;
} ZAFO_DVR_MATRIX_LOGO_INFO;

/** Reads an output's display settings. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDisplayCfg(int32_t lUserID, int32_t lChannel,
                                                          ZAFO_DVR_MATRIX_DISPLAY_CFG* pDisplay);

/** Changes an output's display settings. Only the output's low byte travels. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetDisplayCfg(int32_t lUserID, int32_t lChannel,
                                                          const ZAFO_DVR_MATRIX_DISPLAY_CFG* pDisplay);

/** Reads an output's display settings. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDisplayCfg_V40(int32_t lUserID, int32_t lChannel,
                                                              ZAFO_DVR_MATRIX_DISPLAY_CFG_V40* pDisplay);

/** Changes an output's display settings. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetDisplayCfg_V40(
    int32_t lUserID, int32_t lChannel, const ZAFO_DVR_MATRIX_DISPLAY_CFG_V40* pDisplay);

/** Reads an output's display settings. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDisplayCfg_V41(int32_t lUserID, int32_t lChannel,
                                                              ZAFO_DVR_MATRIX_DISPLAY_CFG_V41* pDisplay);

/** Changes an output's display settings. An older device gets code 0 for a resolution that the output lacks.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetDisplayCfg_V41(
    int32_t lUserID, int32_t lChannel, const ZAFO_DVR_MATRIX_DISPLAY_CFG_V41* pDisplay);

/** Sends a display command of three values, dwFirst, dwSecond and dwThird, whose low bytes travel. Their
 *  meaning is the device's. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDiaplayControl(int32_t lUserID, uint32_t dwFirst,
                                                           uint32_t dwSecond, uint32_t dwThird);

/** Adjusts an output's picture. dwFirst and dwSecond are the device's to interpret. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixPicAdjust(int32_t lUserID, int32_t lChannel, uint32_t dwFirst,
                                                      uint32_t dwSecond);

/** Sends a channel's logo, the pLogo->dwPictureLength bytes at pPicture; a NULL pLogo or pPicture is
 * ZAFO_ERR_PARAMETER. When the device has forgotten the login, the
 * library logs in again and the call fails with ZAFO_ERR_NO_SUCH_USER: repeat it. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UploadLogo(int32_t lUserID, int32_t lChannel,
                                                 const ZAFO_DVR_MATRIX_LOGO_INFO* pLogo,
                                                 const void* pPicture);

/** Shows a channel's logo, or hides it, as dwSwitch says to the device. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LogoSwitch(int32_t lUserID, int32_t lChannel, uint32_t dwSwitch);

#endif
