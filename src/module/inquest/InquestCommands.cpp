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

bool IsAtLeast(int32_t userId, uint32_t version) {
    const std::optional<DeviceFacts> device = GetDeviceFacts(userId);
    return device && device->version >= version;
}

}  // namespace

bool HasRooms(int32_t userId) {
    return IsAtLeast(userId, kDeviceVersion30);
}

bool HasRooms(const Device& device) {
    return device.Facts().version >= kDeviceVersion30;
}

DeviceRequest RoomRequest(int32_t userId, const ZAFO_DVR_INQUEST_ROOM* room, RoomCommand command,
                          CommandOptions options) {
    // A missing room fails the request for any device.
    if (room && !HasRooms(userId)) return {userId, command.plain, options};
    return DeviceRequest(userId, command.withRoom, options).Record(ConvertInquestRoom, room);
}

// The plain commands are the only ones whose word is little-endian.
bool SwitchDiscWriting(int32_t userId, uint32_t plainCommand, uint32_t value) {
    return SimpleCommandToDvr(userId, plainCommand, ByteWriter().LittleU32(value).View());
}

bool SwitchDiscWriting(int32_t userId, const ZAFO_DVR_INQUEST_ROOM* room, RoomCommand command,
                       uint32_t value) {
    if (room && !HasRooms(userId)) return SwitchDiscWriting(userId, command.plain, value);
    return RoomRequest(userId, room, command).Word(value).Send();
}

bool GetPipStatusV40(int32_t userId, const ZAFO_DVR_INQUEST_ROOM* room, PipStatusV40* status) {
    if (!status) return Fail(ZAFO_ERR_PARAMETER);
    if (IsAtLeast(userId, kDeviceVersion41)) {
        return DeviceRequest(userId, kGetPipV40)
            .Record(ConvertInquestRoom, room)
            .Read(ConvertPIPStatusV40, status, ShortReply::ZeroFilled);
    }
    PipStatus older{};
    PipStatusV40 newer{};
    if (!RoomRequest(userId, room, kInquestGetPip).Read(ConvertPIPStatus, &older, ShortReply::ZeroFilled) ||
        !ToNewerForm(ConvertPIPStatusV30V40, older, newer)) {
        return false;
    }
    CopyBytes(MutableBytesAt(status, sizeof newer), BytesOf(newer));
    return true;
}

bool SetPipStatusV40(int32_t userId, const ZAFO_DVR_INQUEST_ROOM* room, const PipStatusV40* status) {
    if (!status) return Fail(ZAFO_ERR_PARAMETER);
    if (IsAtLeast(userId, kDeviceVersion41)) {
        return DeviceRequest(userId, kSetPipV40)
            .Record(ConvertInquestRoom, room)
            .Record(ConvertPIPStatusV40, status)
            .Send();
    }
    const auto newer = HeapRecord<PipStatusV40>(BytesAt(status, sizeof *status));
    PipStatus older{};
    return ToOlderForm(ConvertPIPStatusV30V40, *newer, older) &&
           RoomRequest(userId, room, kInquestSetPip).Record(ConvertPIPStatus, &older).Send();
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
