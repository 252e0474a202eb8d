// What a login tells about a device.
#pragma once

#include <cstdint>

namespace quorvex {

// Members whose meaning is not known carry their offset, by which the protocol refers to them.
struct STORED_DEVICE_INFO {
    char serialNumber[48];
    uint8_t deviceTypeByte;  // 48; 0 on a device whose type needs 16 bits
    uint8_t channelCount;    // 49
    uint8_t firstChannel;    // 50
    uint8_t byte51;
    uint8_t byte52;
    uint8_t byte53;
    uint8_t byte54;
    uint8_t byte55;      // feature bits
    uint8_t capability;  // 56, feature bits
    uint8_t byte57;
    uint8_t byte58;  // bits 0 to 3: stream types 2 to 5 can be had by RTSP
    uint8_t byte59;  // feature bits
    uint8_t byte60;
    uint8_t byte61;
    uint16_t deviceType;  // 62
};
static_assert(sizeof(STORED_DEVICE_INFO) == 64);

struct DeviceFacts {
    uint32_t version = 0;   // see base/protocol/Versions.h
    uint32_t protocol = 0;  // the main stream's protocol code * 256 + the sub stream's
    STORED_DEVICE_INFO info{};
    uint16_t word76 = 0;    // byField68 * 256 + byField55 of ZAFO_DVR_DEVICE_INFO
    bool pushMode = false;  // the device registered itself and is reached over its own connection
};

}  // namespace quorvex
