/* Asking a device what it can do. */
#ifndef QUORVEX_ABILITY_H
#define QUORVEX_ABILITY_H

#include <quorvex/config/compression.h>
#include <quorvex/decoder_ability.h>
#include <quorvex/types.h>

/** What ZAFO_DVR_GetDeviceAbility is asked for. Any other value goes to the device as it is. */
typedef enum ZAFO_ABILITY_TYPE {
    /* Answered with XML; the comment names its root element. */
    ZAFO_ABILITY_BASIC = 1,            /**< BasicCapability */
    ZAFO_ABILITY_NETWORK = 2,          /**< NetworkSetting */
    ZAFO_ABILITY_ENCODE_ALL_V10 = 3,   /**< AudioVideoCompressInfo, version 1.0 */
    ZAFO_ABILITY_ENCODE_CURRENT = 4,   /**< CurrentCompressInfo */
    ZAFO_ABILITY_FRONT_PARAM_V10 = 5,  /**< CAMERAPARA, version 1.0 */
    ZAFO_ABILITY_RAID = 7,             /**< RAID */
    ZAFO_ABILITY_ENCODE_ALL_V20 = 8,   /**< AudioVideoCompressInfo, version 2.0 */
    ZAFO_ABILITY_FRONT_PARAM_V20 = 9,  /**< CAMERAPARA, version 2.0 */
    ZAFO_ABILITY_USER = 12,            /**< UserAbility */
    ZAFO_ABILITY_NET_APP = 13,         /**< NetAppAbility */
    ZAFO_ABILITY_VIDEO_PIC = 14,       /**< VideoPicAbility; the request names a channelNO. */
    ZAFO_ABILITY_JPEG_CAPTURE = 15,    /**< JpegCaptureAbility */
    ZAFO_ABILITY_SERIAL = 16,          /**< SerialAbility */
    ZAFO_ABILITY_BY_REQUEST_ROOT = 17, /**< The same root as the request's. */
    ZAFO_ABILITY_DECODER_XML = 609,    /**< DecoderAbility */

    /* Answered with a record. */
    ZAFO_ABILITY_ANALYSIS_100 = 0x100,   /**< ZAFO_VCA_ABILITY100 */
    ZAFO_ABILITY_ANALYSIS_110 = 0x110,   /**< ZAFO_VCA_ABILITY110, by a ZAFO_VCA_ABILITY110_COND. */
    ZAFO_ABILITY_DECODER_200 = 0x200,    /**< ZAFO_DVR_DECODER_ABILITY200 */
    ZAFO_ABILITY_DECODER_210 = 0x210,    /**< ZAFO_DVR_DECODER_ABILITY210 */
    ZAFO_ABILITY_DECODER_211 = 0x211,    /**< ZAFO_DVR_DECODER_ABILITY211 */
    ZAFO_ABILITY_DECODER_220 = 0x220,    /**< ZAFO_DVR_DECODER_ABILITY220 */
    ZAFO_ABILITY_VIDEO_PLATFORM = 0x230, /**< ZAFO_DVR_VIDEO_PLATFORM_ABILITY */
    ZAFO_ABILITY_DECODER_240 = 0x240,    /**< ZAFO_DVR_DECODER_ABILITY240 */
    ZAFO_ABILITY_DECODER = 0x260,        /**< ZAFO_DVR_DECODER_ABILITY */
    ZAFO_ABILITY_DECODER_270 = 0x270,    /**< ZAFO_DVR_INTERFACE_ABILITY */
    ZAFO_ABILITY_DECODER_271 = 0x271,    /**< ZAFO_DVR_INTERFACE_ABILITY271 */
    ZAFO_ABILITY_SNAP_CAMERA = 0x300,    /**< ZAFO_DVR_SNAP_CAMERA_ABILITY */
    ZAFO_ABILITY_SNAP_301 = 0x301,       /**< ZAFO_DVR_SNAP_ABILITY301 */
    /** ZAFO_DVR_COMPRESSION_ABILITY of the channel whose number (uint32_t) is the input. */
    ZAFO_ABILITY_COMPRESSION = 0x400,
    /** ZAFO_DVR_COMPRESSION_ABILITY that remains under a ZAFO_DVR_COMPRESSION_CONDITION. */
    ZAFO_ABILITY_COMPRESSION_LIMIT = 0x401,
    /** ZAFO_DVR_COMPRESSION_ABILITY with the second numbering of resolutions; input as for 0x400. */
    ZAFO_ABILITY_COMPRESSION_EX = 0x402,
    ZAFO_ABILITY_ALARM_HOST = 0x500, /**< ZAFO_DVR_PANEL_ABILITY */
    ZAFO_ABILITY_VCS_600 = 0x600,
    ZAFO_ABILITY_VCS_610 = 0x610
} ZAFO_ABILITY_TYPE;

/** What a ZAFO_DVR_ABILITY_NAME_TABLE lists. */
typedef enum ZAFO_NAME_TABLE_TYPE {
    ZAFO_NAME_TABLE_STREAMS = 0,
    ZAFO_NAME_TABLE_MAIN_RESOLUTIONS = 1,
    ZAFO_NAME_TABLE_SUB_RESOLUTIONS = 2,
    ZAFO_NAME_TABLE_EVENT_RESOLUTIONS = 3,
    ZAFO_NAME_TABLE_FRAME_RATES = 4,
    ZAFO_NAME_TABLE_BIT_RATE_TYPES = 5,
    ZAFO_NAME_TABLE_BIT_RATES = 6,
    ZAFO_NAME_TABLE_THIRD_RESOLUTIONS = 7
} ZAFO_NAME_TABLE_TYPE;

/** The value of the last bit-rate entry when any rate between the listed ones may be set. */
#define ZAFO_BIT_RATE_FREE_INPUT 0xFFFFFFFFu

/** One choice for an encoding parameter. */
typedef struct ZAFO_DVR_ABILITY_NAME_ENTRY {
    uint32_t dwValue; /**< The number that the device uses for it. */
    char sName[48];
} ZAFO_DVR_ABILITY_NAME_ENTRY;

/** The choices for one encoding parameter. */
typedef struct ZAFO_DVR_ABILITY_NAME_TABLE {
    uint32_t dwType; /**< ZAFO_NAME_TABLE_TYPE */
    uint8_t byReserved4[32];
    uint32_t dwEntryCount;
    ZAFO_DVR_ABILITY_NAME_ENTRY struEntries[256];
} ZAFO_DVR_ABILITY_NAME_TABLE;

/** How a channel can encode. */
typedef struct ZAFO_DVR_COMPRESSION_ABILITY {
    uint32_t dwSize;
    uint32_t dwTableCount;
    ZAFO_DVR_ABILITY_NAME_TABLE struTables[12];
} ZAFO_DVR_COMPRESSION_ABILITY;

/** The input of ZAFO_ABILITY_COMPRESSION_LIMIT. */
typedef struct ZAFO_DVR_COMPRESSION_CONDITION {
    uint32_t dwSize; /**< Not read. */
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[15];
    ZAFO_DVR_COMPRESSION_CFG struCompression; /**< With its dwSize set. */
} ZAFO_DVR_COMPRESSION_CONDITION;

/**
 * Asks a device what it can do. The answer is a record or an XML text, by type.
 *
 * XML comes as the device gives it, without a terminator if it fills the buffer. With byParseAbilities set in
 * ZAFO_DVR_LOCAL_SETTINGS, the library also converts between the two versions of an ability, and completes or
 * replaces answers from its templates; see docs/ability-templates.md. It then refuses an answer of types 1-5
 * and 7-9 that leaves no room for its terminator with ZAFO_ERR_ABILITY_BUFFER.
 *
 * For a device without ZAFO_ABILITY_COMPRESSION or ZAFO_ABILITY_COMPRESSION_EX, the call succeeds with the
 * library's own tables and leaves the device's error as the last error.
 *
 * @param dwAbilityType  a ZAFO_ABILITY_TYPE
 * @param pInBuffer      the request XML or the type's condition; may be NULL when dwInLength is 0
 * @param pOutBuffer     the caller's dwOutLength bytes: zeroed, then they receive the answer; need not be
 *                       aligned
 *
 * Errors: ZAFO_ERR_PARAMETER for a missing buffer, a short condition or a request without the channel that it
 * needs; ZAFO_ERR_BUFFER_TOO_SMALL when the record or the device's answer doesn't fit; ZAFO_ERR_UNSUPPORTED
 * when the device lacks the ability; ZAFO_ERR_VERSION_MISMATCH or ZAFO_ERR_BAD_DATA for a malformed record;
 * the ZAFO_ERR_ABILITY_* codes.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDeviceAbility(int32_t lUserID, uint32_t dwAbilityType,
                                                       const void* pInBuffer, uint32_t dwInLength,
                                                       void* pOutBuffer, uint32_t dwOutLength);

#endif
