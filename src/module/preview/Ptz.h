// The commands that steer a camera.
#pragma once

#include <quorvex/ptz.h>

#include <optional>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

class PreviewLinks;

// One camera, and the way to it.
class PtzCamera {
public:
    // Each command finds the login by its ID once, after its own checks of the arguments.
    PtzCamera(int32_t userId, int32_t channel) : m_userId(userId), m_channel(channel) {}
    // A live view's. With its links the commands go out on them, and get no answer.
    PtzCamera(const Device& device, int32_t channel, PreviewLinks* links = nullptr)
        : m_userId(device.UserId()), m_device(&device), m_channel(channel), m_links(links) {}

    bool Move(uint32_t command, bool stop) const;
    bool MoveAtSpeed(uint32_t command, bool stop, uint32_t speed) const;
    bool Preset(uint32_t command, uint32_t preset) const;
    bool Cruise(uint32_t command, uint8_t route, uint8_t point, uint16_t value) const;
    bool Track(uint32_t command) const;
    bool PassThrough(const void* data, uint32_t size) const;
    bool TakeControl() const;
    bool ZoomTo(const ZAFO_DVR_PTZ_ZOOM_FRAME* frame) const;

private:
    bool Send(uint32_t command, Bytes body) const;

    int32_t m_userId;
    const Device* m_device = nullptr;
    int32_t m_channel;
    PreviewLinks* m_links = nullptr;
};

bool GetPtzCruise(const Device& device, int32_t channel, int32_t route, MutableBytes description);

// Leaves alone what lies beyond the entries that it fills.
bool GetPtzProtocols(const Device& device, ZAFO_DVR_PTZ_PROTOCOL_LIST& list);

}  // namespace quorvex
