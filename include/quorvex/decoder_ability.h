/* The records in which decoders and video platforms answer ZAFO_DVR_GetDeviceAbility. */
#ifndef QUORVEX_DECODER_ABILITY_H
#define QUORVEX_DECODER_ABILITY_H

#include <quorvex/types.h>

typedef enum ZAFO_OUTPUT_KIND {
    ZAFO_OUTPUT_BNC = 0,
    ZAFO_OUTPUT_VGA = 1,
    ZAFO_OUTPUT_HDMI = 2,
    ZAFO_OUTPUT_DVI = 3
} ZAFO_OUTPUT_KIND;

/** A decoder's outputs of one kind. */
typedef struct ZAFO_DVR_OUTPUT_GROUP {
    uint8_t byCount;
    uint8_t byFirstNumber;
    uint8_t byField2[2];
    /** Each is interlaced << 28 | width / 16 << 20 | height / 2 << 8 | frame rate, or 0 for none. */
    uint32_t dwResolutions[32];
} ZAFO_DVR_OUTPUT_GROUP;

/** The ways in which one output can be split into windows. */
typedef struct ZAFO_DVR_OUTPUT_WINDOW_MODES {
    uint8_t byKind;   /**< ZAFO_OUTPUT_KIND */
    uint8_t byNumber; /**< Within its kind, from 1. */
    uint8_t byField2[2];
    uint8_t byWindowModes[12]; /**< 0 for none. */
} ZAFO_DVR_OUTPUT_WINDOW_MODES;

/** The answer to ZAFO_ABILITY_DECODER. */
typedef struct ZAFO_DVR_DECODER_ABILITY {
    uint32_t dwSize;
    uint8_t byDspCount;
    uint8_t byDecodeChannelCount;
    uint8_t byFirstDecodeChannel;
    uint8_t byField7[5];
    ZAFO_DVR_OUTPUT_GROUP struVga;
    ZAFO_DVR_OUTPUT_GROUP struBnc;
    ZAFO_DVR_OUTPUT_GROUP struHdmi;
    ZAFO_DVR_OUTPUT_GROUP struDvi;
    ZAFO_DVR_OUTPUT_WINDOW_MODES struWindowModes[32];
    uint8_t byField1052[12];
    uint8_t bySupportsAutoReboot;
    uint8_t byField1065[119];
} ZAFO_DVR_DECODER_ABILITY;

/** The kinds of board whose details a ZAFO_DVR_SUBSYSTEM_ABILITY describes. */
typedef enum ZAFO_SUBSYSTEM_TYPE {
    ZAFO_SUBSYSTEM_NONE = 0,
    ZAFO_SUBSYSTEM_TYPE_1 = 1,
    ZAFO_SUBSYSTEM_OUTPUT = 3,
    ZAFO_SUBSYSTEM_INPUT = 4,
    ZAFO_SUBSYSTEM_CODE_SPLITTER = 5,
    ZAFO_SUBSYSTEM_ALARM_HOST = 6,
    ZAFO_SUBSYSTEM_CASCADE = 9
} ZAFO_SUBSYSTEM_TYPE;

typedef struct ZAFO_DVR_TYPE1_BOARD {
    uint8_t byField0[7];
    uint8_t byFlag7;
} ZAFO_DVR_TYPE1_BOARD;

/** An input or output board. */
typedef struct ZAFO_DVR_TRUNK_BOARD {
    uint16_t wBandwidth;
    uint8_t byFiberCount;
    uint8_t byField3;
} ZAFO_DVR_TRUNK_BOARD;

typedef struct ZAFO_DVR_CODE_SPLITTER_BOARD {
    uint8_t byRs485PortCount;
    uint8_t byRs485SlotCount;
} ZAFO_DVR_CODE_SPLITTER_BOARD;

typedef struct ZAFO_DVR_ALARM_HOST_BOARD {
    uint16_t wAlarmInCount;
    uint16_t wAlarmOutCount;
    uint8_t byField4[32];
    uint8_t bySupportsAlarmContact;
    uint8_t byField37;
} ZAFO_DVR_ALARM_HOST_BOARD;

typedef struct ZAFO_DVR_CASCADE_BOARD {
    uint8_t byFiberCount;
    uint8_t byField1[3];
    uint16_t wFiberBandwidths[16];
} ZAFO_DVR_CASCADE_BOARD;

/** One slot of a video platform's chassis. */
typedef struct ZAFO_DVR_SUBSYSTEM_ABILITY {
    uint8_t byType; /**< ZAFO_SUBSYSTEM_TYPE; chooses the member of uDetails. */
    uint8_t byChannelCount;
    uint8_t byFirstChannel;
    uint8_t bySlotNumber;
    uint8_t byField4[4];
    union {
        uint8_t byRaw[200];
        ZAFO_DVR_TYPE1_BOARD struType1;
        ZAFO_DVR_TRUNK_BOARD struTrunk;
        ZAFO_DVR_CODE_SPLITTER_BOARD struCodeSplitter;
        ZAFO_DVR_ALARM_HOST_BOARD struAlarmHost;
        ZAFO_DVR_CASCADE_BOARD struCascade;
    } uDetails;
} ZAFO_DVR_SUBSYSTEM_ABILITY;

/** The answer to ZAFO_ABILITY_VIDEO_PLATFORM. */
typedef struct ZAFO_DVR_VIDEO_PLATFORM_ABILITY {
    uint32_t dwSize;
    uint8_t byCodeSubSystemCount;
    uint8_t byDecodeSubSystemCount;
    uint8_t bySupportsNat;
    uint8_t byInputSubSystemCount;
    uint8_t byOutputSubSystemCount;
    uint8_t byCodeSplitterSubSystemCount;
    uint8_t byAlarmHostSubSystemCount;
    uint8_t byBigScreenCount;
    uint8_t byVcaSubSystemCount;
    uint8_t byCascadeSubSystemCount;
    uint8_t byCascadeDecoderSubSystemCount;
    uint8_t byField15[2];
    uint8_t bySceneCount;
    uint8_t byVcaChannelMode; /**< Analysis uses 0 the decode channels, 1 the display channels. */
    uint8_t byScreensPerBigScreen;
    uint8_t byLayersPerBigScreen;
    uint8_t bySupportsPreview;
    uint8_t bySupportsNetStorage;
    uint8_t byField23;
    ZAFO_DVR_SUBSYSTEM_ABILITY struSubSystems[120];
    uint8_t byRs485PortCount;
    uint8_t byRs232PortCount;
    uint8_t byFirstSerialPort;
    uint8_t byBigScreenMode; /**< Big screens are run by 0 the client, 1 the device. */
    uint8_t byField24988;
    uint8_t byBaseMapCount;
    uint16_t wField24990;
    uint16_t wField24992;
    uint8_t byField24994[148];
    uint8_t byField25142[2];
    uint8_t byReserved25144[478];
    uint16_t wField25622;
} ZAFO_DVR_VIDEO_PLATFORM_ABILITY;

/** The answer to ZAFO_ABILITY_DECODER_200: the older form of ZAFO_DVR_DECODER_ABILITY. */
typedef struct ZAFO_DVR_DECODER_ABILITY200 {
    uint32_t dwSize;
    uint8_t byDecodeChannelCount;
    uint8_t byFirstDecodeChannel;
    uint8_t byVgaCount;
    uint8_t byBncCount;
    uint8_t byVgaWindowModes[8][12]; /**< For each output; a 0 ends its list. */
    uint8_t byBncWindowModes[4];     /**< For all of them. */
    uint8_t byDspCount;
    uint8_t byHdmiCount;
    uint8_t byDviCount;
    uint8_t byField111[13];
    uint8_t bySupportsCode[64]; /**< By resolution code. */
    uint8_t byHdmiWindowModes[4][8];
    uint8_t byDviWindowModes[4][8];
    uint8_t byReserved252[24];
} ZAFO_DVR_DECODER_ABILITY200;

/** The answer to ZAFO_ABILITY_DECODER_210: the older form of ZAFO_DVR_VIDEO_PLATFORM_ABILITY. */
typedef struct ZAFO_DVR_DECODER_ABILITY210 {
    uint32_t dwSize;
    uint8_t byField4[20];
    ZAFO_DVR_SUBSYSTEM_ABILITY struSubSystems[80]; /**< A cascade board's details stay in network order. */
    uint8_t byRs485PortCount;
    uint8_t byRs232PortCount;
    uint8_t byFirstSerialPort;
    uint8_t byField16667[637];
} ZAFO_DVR_DECODER_ABILITY210;

/** The answer to ZAFO_ABILITY_DECODER_211. */
typedef struct ZAFO_DVR_DECODER_ABILITY211 {
    uint32_t dwSize;
    uint32_t dwField4[3];
    uint8_t byField16[3];
    uint8_t byReserved19;
    uint8_t byField20[24];
    uint8_t byField44[2];
    uint8_t byReserved46[98];
} ZAFO_DVR_DECODER_ABILITY211;

typedef struct ZAFO_DVR_INTERFACE220 {
    uint8_t byField0[2];
    uint8_t byOutputCount;
    uint8_t byField3;
    uint8_t byOutputOffset;
    uint8_t bySupportsCode[80]; /**< From resolution code 1. */
    uint8_t byField85[8];
    uint8_t byField93[8][8];
    uint8_t byReserved157[3];
} ZAFO_DVR_INTERFACE220;

/** The answer to ZAFO_ABILITY_DECODER_220: the older form of ZAFO_DVR_INTERFACE_ABILITY. */
typedef struct ZAFO_DVR_DECODER_ABILITY220 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byFirstOutput;
    uint8_t byField6[2];
    ZAFO_DVR_INTERFACE220 struInterfaces[6];
    uint8_t byField968[64];
} ZAFO_DVR_DECODER_ABILITY220;

typedef struct ZAFO_DVR_ABILITY240_ENTRY {
    uint16_t wField0;
    uint16_t wField2;
    uint8_t byField4[16];
} ZAFO_DVR_ABILITY240_ENTRY;

/** The answer to ZAFO_ABILITY_DECODER_240. */
typedef struct ZAFO_DVR_DECODER_ABILITY240 {
    uint32_t dwSize;
    uint32_t dwField4[2];
    uint16_t wField12[6];
    uint8_t byField24[4];
    uint32_t dwField28;
    ZAFO_DVR_ABILITY240_ENTRY struFirstList[20];
    uint32_t dwField432;
    ZAFO_DVR_ABILITY240_ENTRY struSecondList[20];
    uint8_t byReserved836[32];
} ZAFO_DVR_DECODER_ABILITY240;

/** A group of outputs. */
typedef struct ZAFO_DVR_OUTPUT_INTERFACE {
    uint8_t byField0[2];
    uint8_t byOutputCount;
    uint8_t byField3;
    uint8_t byOutputOffset; /**< The number of its first output, less the device's byFirstOutput. */
    uint8_t byField5[3];
    uint32_t dwResolutions[4][32]; /**< For each class of output: VGA, HDMI, DVI and a fourth. */
    uint8_t byField520[8];
    uint8_t byField528[8][12];
    uint8_t byField624[36];
} ZAFO_DVR_OUTPUT_INTERFACE;

/** The answer to ZAFO_ABILITY_DECODER_270. */
typedef struct ZAFO_DVR_INTERFACE_ABILITY {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byFirstOutput;
    uint8_t byField6[2];
    ZAFO_DVR_OUTPUT_INTERFACE struInterfaces[6];
    uint8_t byField3968[64];
} ZAFO_DVR_INTERFACE_ABILITY;

/** The answer to ZAFO_ABILITY_DECODER_271. */
typedef struct ZAFO_DVR_INTERFACE_ABILITY271 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byFirstOutput;
    uint8_t byField6[2];
    ZAFO_DVR_OUTPUT_INTERFACE struInterfaces[8];
    uint8_t byField5288[64];
} ZAFO_DVR_INTERFACE_ABILITY271;

#endif
