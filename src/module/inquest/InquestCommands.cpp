#include "module/inquest/InquestCommands.h"

#include "base/protocol/Versions.h"
#include "base/usercontrol/UserCtrl.h"

namespace quorvex {
namespace {

using PipStatus = ZAFO_DVR_INQUEST_PIP_STATUS;
using PipStatusV40 = ZAFO_DVR_INQUEST_PIP_STATUS_V40;

constexpr uint32_t kGetVersion = 0x30d28;
constexpr uint32_t kGetPipV40 = 0x30d2d;
constexpr uint32_t kSetPipV40 = 0x30d2e;

bool IsAtLeast(const Device& device, uint32_t version) {
    return device.Facts().version >= version;
}

}  // namespace

bool HasRooms(const Device& device) {
    return IsAtLeast(device, kDeviceVersion30);
}

DeviceRequest RoomRequest(const Device& device, const ZAFO_DVR_INQUEST_ROOM* room, RoomCommand command,
                          CommandOptions options) {
    // A missing room fails the request for any device.
    if (room && !HasRooms(device)) return {device, command.plain, options};
    return DeviceRequest(device, command.withRoom, options).Record(ConvertInquestRoom, room);
}

// The plain commands are the only ones whose word is little-endian.
bool SwitchDiscWriting(const Device& device, uint32_t plainCommand, uint32_t value) {
    return SimpleCommandToDvr(device, plainCommand, ByteWriter().LittleU32(value).View());
}

bool SwitchDiscWriting(const Device& device, const ZAFO_DVR_INQUEST_ROOM* room, RoomCommand command,
                       uint32_t value) {
    if (room && !HasRooms(device)) return SwitchDiscWriting(device, command.plain, value);
    return RoomRequest(device, room, command).Word(value).Send();
}

bool GetPipStatusV40(const Device& device, const ZAFO_DVR_INQUEST_ROOM* room, PipStatusV40* status) {
    if (!status) return Fail(ZAFO_ERR_PARAMETER);
    if (IsAtLeast(device, kDeviceVersion41)) {
        return DeviceRequest(device, kGetPipV40)
            .Record(ConvertInquestRoom, room)
            .Read(ConvertPIPStatusV40, status, ShortReply::ZeroFilled);
    }
    PipStatus older{};
    PipStatusV40 newer{};
    if (!RoomRequest(device, room, kInquestGetPip).Read(ConvertPIPStatus, &older, ShortReply::ZeroFilled) ||
        !ToNewerForm(ConvertPIPStatusV30V40, older, newer)) {
        return false;
    }
    CopyBytes(MutableBytesAt(status, sizeof newer), BytesOf(newer));
    return true;
}

bool SetPipStatusV40(const Device& device, const ZAFO_DVR_INQUEST_ROOM* room, const PipStatusV40* status) {
    if (!status) return Fail(ZAFO_ERR_PARAMETER);
    if (IsAtLeast(device, kDeviceVersion41)) {
        return DeviceRequest(device, kSetPipV40)
            .Record(ConvertInquestRoom, room)
            .Record(ConvertPIPStatusV40, status)
            .Send();
    }
    const auto newer = HeapRecord<PipStatusV40>(BytesAt(status, sizeof *status));
    PipStatus older{};
    return ToOlderForm(ConvertPIPStatusV30V40, *newer, older) &&
           RoomRequest(device, room, kInquestSetPip).Record(ConvertPIPStatus, &older).Send();
}

bool GetInquestVersion(const Device& device, MutableBytes version) {
    constexpr uint8_t kFirstVersion[] = {1, 1};
    ZeroBytes(version);
    if (DeviceRequest(device, kGetVersion).Read(ConvertInquestVersion, version, ShortReply::ZeroFilled))
        return true;
    if (LastError() != ZAFO_ERR_UNSUPPORTED) return false;
    // The first recorders can't tell their version, but are known by their disc writer.
    if (!SimpleCommandToDvr(device, kInquestGetScheme)) return LastError() == ZAFO_ERR_UNSUPPORTED;
    CopyBytes(version, kFirstVersion);
    return true;
}

}  // namespace quorvex
