// The commands of an interrogation-room recorder. A null pointer is a parameter error.
#pragma once

#include "base/wire/DeviceRequest.h"
#include "module/inquest/InquestRecords.h"

namespace quorvex {

// Newer devices have several rooms, and take the room's record before the request.
struct RoomCommand {
    uint32_t plain;
    uint32_t withRoom;
};

constexpr RoomCommand kInquestDeleteFiles{0x30d0a, 0x30d22};
constexpr RoomCommand kInquestStartWriting{0x30d03, 0x30d29};
constexpr RoomCommand kInquestStopWriting{0x30d04, 0x30d2a};
constexpr RoomCommand kInquestGetWriterState{0x30d0d, 0x30d2b};
constexpr RoomCommand kInquestGetPip{0x30d0e, 0x30d23};
constexpr RoomCommand kInquestSetPip{0x30d0f, 0x30d24};
constexpr uint32_t kInquestGetScheme = 0x20c00;
constexpr uint32_t kInquestSetScheme = 0x20c01;
constexpr uint32_t kInquestSendMessage = 0x30d05;
constexpr uint32_t kInquestWriteFiles = 0x30d0b;
constexpr uint32_t kInquestGetSystemInfo = 0x30d25;
constexpr uint32_t kInquestSetSystemInfo = 0x30d26;
constexpr uint32_t kInquestEncrypt = 0x30e11;
constexpr uint32_t kInquestGetEncryption = 0x30e12;
constexpr uint32_t kInquestCheckKey = 0x30e13;
constexpr uint32_t kInquestSetKey = 0x30e14;

bool HasRooms(const Device& device);

// The start of a request in the form that the device knows.
DeviceRequest RoomRequest(const Device& device, const ZAFO_DVR_INQUEST_ROOM* room, RoomCommand command,
                          CommandOptions options = {});

bool SwitchDiscWriting(const Device& device, uint32_t plainCommand, uint32_t value);
bool SwitchDiscWriting(const Device& device, const ZAFO_DVR_INQUEST_ROOM* room, RoomCommand command,
                       uint32_t value);

bool GetPipStatusV40(const Device& device, const ZAFO_DVR_INQUEST_ROOM* room,
                     ZAFO_DVR_INQUEST_PIP_STATUS_V40* status);
bool SetPipStatusV40(const Device& device, const ZAFO_DVR_INQUEST_ROOM* room,
                     const ZAFO_DVR_INQUEST_PIP_STATUS_V40* status);

// Fills a ZAFO_DVR_INQUEST_DEVICE_VERSION.
bool GetInquestVersion(const Device& device, MutableBytes version);

}  // namespace quorvex
