#include "module/preview/Ptz.h"

#include <algorithm>
#include <new>

#include "base/session/CommandRunner.h"
#include "base/usercontrol/User.h"
#include "jorm/bytes/ByteReader.h"
#include "module/preview/PreviewLinks.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandPtz = 0x30200;
constexpr uint32_t kCommandTakePtzControl = 0x30201;
constexpr uint32_t kCommandPtzWithSpeed = 0x30203;
constexpr uint32_t kCommandGetCruise = 0x30210;
constexpr uint32_t kCommandZoomTo = 0x30290;
constexpr uint32_t kCommandPassThrough = 0x30601;
constexpr uint32_t kCommandGetPtzProtocols = 0x111080;

uint32_t MoveWord(uint32_t command, bool stop) {
    return stop ? ~command : command;
}

void ListBuiltInProtocols(ZAFO_DVR_PTZ_PROTOCOL_LIST& list) {
    constexpr uint32_t kBuiltInProtocols = 103;
    list.dwCount = kBuiltInProtocols;
    for (uint32_t type = 0; type < kBuiltInProtocols; ++type) {
        list.struProtocol[type].dwType = type;
        SetText(list.struProtocol[type].sName, "Protocol " + std::to_string(type));
    }
}

}  // namespace

bool PtzCamera::Send(uint32_t command, Bytes body) const {
    if (m_links) return m_links->SendCommandOnLink(command, body);
    if (m_device) return SimpleCommandToDvr(*m_device, command, body);
    const std::optional<Device> found = Device::Find(m_userId);
    return found && SimpleCommandToDvr(*found, command, body);
}

bool PtzCamera::Move(uint32_t command, bool stop) const {
    return Send(kCommandPtz, ByteWriter().I32(m_channel).U32(MoveWord(command, stop)).View());
}

bool PtzCamera::MoveAtSpeed(uint32_t command, bool stop, uint32_t speed) const {
    return Send(kCommandPtzWithSpeed,
                ByteWriter().I32(m_channel).U32(MoveWord(command, stop)).U32(speed).View());
}

bool PtzCamera::Preset(uint32_t command, uint32_t preset) const {
    return Send(kCommandPtz, ByteWriter().I32(m_channel).U32(command).U32(preset).View());
}

bool PtzCamera::Cruise(uint32_t command, uint8_t route, uint8_t point, uint16_t value) const {
    constexpr uint32_t kCommandWithCountedValue = 30;
    // The facts and the command go to one login.
    if (!m_device) {
        const std::optional<Device> found = Device::Find(m_userId);
        return found && PtzCamera(*found, m_channel).Cruise(command, route, point, value);
    }
    if (!m_device->CheckLoggedIn()) return Failure();
    // Older devices count from 0, by what the login knows now.
    if (m_device->Login().Facts().version < kDeviceVersion30) {
        --route;
        --point;
        if (command == kCommandWithCountedValue) --value;
    }
    return Send(kCommandPtz, ByteWriter().I32(m_channel).U32(command).U8(route).U8(point).U16(value).View());
}

bool PtzCamera::Track(uint32_t command) const {
    return Send(kCommandPtz, ByteWriter().I32(m_channel).U32(command).View());
}

bool PtzCamera::PassThrough(const void* data, uint32_t size) const {
    constexpr uint32_t kPtzPort = 2;
    constexpr uint32_t kHeadSize = 8;
    if (!data || size > UINT32_MAX - kHeadSize) return Fail(ZAFO_ERR_PARAMETER);
    try {
        return Send(kCommandPassThrough,
                    ByteWriter().U32(kPtzPort).I32(m_channel).Append(BytesAt(data, size)).View());
    } catch (const std::bad_alloc&) {
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
}

bool PtzCamera::TakeControl() const {
    return Send(kCommandTakePtzControl, ByteWriter().I32(m_channel).View());
}

bool PtzCamera::ZoomTo(const ZAFO_DVR_PTZ_ZOOM_FRAME* frame) const {
    if (!frame) return Fail(ZAFO_ERR_PARAMETER);
    ZAFO_DVR_PTZ_ZOOM_FRAME aligned;
    CopyBytes(MutableBytesOf(aligned), BytesAt(frame, sizeof aligned));
    ByteWriter body;
    body.I32(m_channel);
    for (const uint32_t word : aligned.dwWords) {
        body.U32(word);
    }
    return Send(kCommandZoomTo, body.View());
}

bool GetPtzCruise(const Device& device, int32_t channel, int32_t route, MutableBytes description) {
    const Buffer body = ByteWriter().I32(channel).I32(route).Take();
    return SimpleCommandToDvr(device, kCommandGetCruise, body, description).has_value();
}

bool GetPtzProtocols(const Device& device, ZAFO_DVR_PTZ_PROTOCOL_LIST& list) {
    uint8_t bytes[4008]{};
    const std::optional<size_t> length = SimpleCommandToDvr(device, kCommandGetPtzProtocols, {}, bytes);
    if (!length && LastError() != ZAFO_ERR_UNSUPPORTED) return Failure();
    list.dwSize = sizeof list;
    if (!length) {
        ListBuiltInProtocols(list);
        return true;
    }

    ByteReader reply(bytes);
    if (*length != sizeof bytes || reply.U32() != sizeof bytes) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    for (ZAFO_DVR_PTZ_PROTOCOL& protocol : list.struProtocol) {
        protocol.dwType = reply.U32();
        reply.CopyTo(MutableBytesOf(protocol.sName));
    }
    list.dwCount = std::min<uint32_t>(reply.U32(), ZAFO_MAX_PTZ_PROTOCOLS);
    return true;
}

}  // namespace quorvex
