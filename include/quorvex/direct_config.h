/* Settings with calls of their own: scale, RTSP and the transparent channel. Each call fails with
 * ZAFO_ERR_PARAMETER for a NULL record, and with ZAFO_ERR_VERSION_MISMATCH for a reply of the wrong length.
 */
#ifndef QUORVEX_DIRECT_CONFIG_H
#define QUORVEX_DIRECT_CONFIG_H

#include <quorvex/types.h>

/** An older device has dwField4 only. */
typedef struct ZAFO_DVR_SCALE_CFG {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[8];
} ZAFO_DVR_SCALE_CFG;

typedef struct ZAFO_DVR_RTSP_CFG {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byReserved6[54];
} ZAFO_DVR_RTSP_CFG;

/** Reads the scale setting in its older form into *lpScale, 0 or 1 as the device gives it. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetScaleCFG(int32_t lUserID, uint32_t* lpScale);

/** Writes it, as 0 or 1: 1 for any dwScale but 0. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetScaleCFG(int32_t lUserID, uint32_t dwScale);

/** Reads the scale setting, from a device of either generation. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetScaleCFG_V30(int32_t lUserID, ZAFO_DVR_SCALE_CFG* lpScale);

/** Writes it. dwSize is not checked. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetScaleCFG_V30(int32_t lUserID, const ZAFO_DVR_SCALE_CFG* lpScale);

/** Reads the RTSP setting into lpRtsp, of dwBufferSize bytes. ZAFO_ERR_PARAMETER when dwBufferSize is less
 *  than the record. dwUnused is not used. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetRtspConfig(int32_t lUserID, uint32_t dwUnused,
                                                    ZAFO_DVR_RTSP_CFG* lpRtsp, uint32_t dwBufferSize);

/** Writes it from lpRtsp, of dwBufferSize bytes. ZAFO_ERR_PARAMETER likewise, and for a wrong dwSize.
 *  dwUnused is not used. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetRtspConfig(int32_t lUserID, uint32_t dwUnused,
                                                    const ZAFO_DVR_RTSP_CFG* lpRtsp, uint32_t dwBufferSize);

/**
 * Sends the dwInLength bytes at lpInBuffer, which the library doesn't look at and which may be none, and
 * copies the device's answer into the caller's lpOutBuffer of dwOutBufferSize bytes.
 *
 * Errors: ZAFO_ERR_PARAMETER for a NULL lpOutBuffer or a dwOutBufferSize of 0; ZAFO_ERR_BUFFER_TOO_SMALL with
 * too little.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetTransparentParam(int32_t lUserID, const void* lpInBuffer,
                                                          uint32_t dwInLength, void* lpOutBuffer,
                                                          uint32_t dwOutBufferSize);

/** Sends the dwInLength bytes at lpInBuffer, which the library doesn't look at. ZAFO_ERR_PARAMETER when
 *  there are none, or lpInBuffer is NULL. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetTransparentParam(int32_t lUserID, const void* lpInBuffer,
                                                          uint32_t dwInLength);

#endif
