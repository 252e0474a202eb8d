/* The state of a decoder's channels and outputs. */
#ifndef QUORVEX_DECODER_STATUS_H
#define QUORVEX_DECODER_STATUS_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_DEC_CHAN_STATE {
    uint8_t byField0[8];
    uint8_t byField8[4]; /**< From ZAFO_DVR_MatrixGetDeviceStatus only. */
    uint32_t dwField12;
    uint32_t dwField16;
    uint16_t wField20;
    uint16_t wField22;
    uint8_t byField24;
    uint8_t byField25[3]; /**< From ZAFO_DVR_MatrixGetDeviceStatus only. */
    uint32_t dwChannel;   /**< From ZAFO_DVR_GetDeviceConfig only. */
    uint8_t byReserved32[20];
} ZAFO_DVR_DEC_CHAN_STATE;

typedef struct ZAFO_DVR_OUTPUT_STATE {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2[18];
    uint8_t byField20[16];
    uint8_t byReserved36;
    uint8_t byField37[31];
} ZAFO_DVR_OUTPUT_STATE;

#define ZAFO_OUTPUT_ABSENT 255

typedef struct ZAFO_DVR_OUTPUT_STATE_V41 {
    uint8_t byField0;
    uint8_t byField1; /**< ZAFO_OUTPUT_ABSENT for an output that the device doesn't have. */
    uint8_t byField2[38];
    uint8_t byField40[37];
    uint8_t byReserved77[3];
    uint32_t dwOutput; /**< Its number; from ZAFO_DVR_GetDeviceConfig only. */
    uint8_t byReserved84[24];
} ZAFO_DVR_OUTPUT_STATE_V41;

typedef struct ZAFO_DVR_MATRIX_DEVICE_STATUS {
    uint32_t dwSize;
    ZAFO_DVR_DEC_CHAN_STATE struChannels[32];
    ZAFO_DVR_OUTPUT_STATE struOutputs[24];
    uint8_t byField3300[32];
    uint8_t byField3332[32];
    uint8_t byField3364;
    uint8_t byField3365[125];
    uint8_t byReserved3490;
    uint8_t byField3491;
} ZAFO_DVR_MATRIX_DEVICE_STATUS;

typedef struct ZAFO_DVR_MATRIX_DEVICE_STATUS_V41 {
    uint32_t dwSize;
    ZAFO_DVR_DEC_CHAN_STATE struChannels[32];
    ZAFO_DVR_OUTPUT_STATE_V41 struOutputs[32];
    uint8_t byField5124[32];
    uint8_t byField5156[32];
    uint8_t byField5188;
    uint8_t byField5189[127];
} ZAFO_DVR_MATRIX_DEVICE_STATUS_V41;

/** Reads the state of a decoder's channels and outputs. A reply with a wrong size word is ZAFO_ERR_PARAMETER.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDeviceStatus(int32_t lUserID,
                                                            ZAFO_DVR_MATRIX_DEVICE_STATUS* pStatus);

/** The same in the newer form, from a device of any age. It also asks the device which outputs it has. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDeviceStatus_V41(int32_t lUserID,
                                                                ZAFO_DVR_MATRIX_DEVICE_STATUS_V41* pStatus);

#endif
