// The frames of one armed link, on their way to becoming messages.
#pragma once

#include <functional>

#include "module/alarm/AlarmKinds.h"

namespace quorvex {

class AlarmStream {
public:
    struct Outlet {
        std::function<void(int32_t command, Bytes message)> deliver;
        // For every frame that a device may want acknowledged, before it is looked at.
        std::function<void(uint32_t command, uint32_t value)> acknowledge;
        // Bare bytes for the device.
        std::function<void(Bytes answer)> answer;
    };

    AlarmStream(int32_t handle, Outlet outlet) : m_handle(handle), m_outlet(std::move(outlet)) {}

    // False when the frame was dropped, which is no reason to end the link.
    bool ProcessAlarm(Bytes packet);

private:
    // A capture result whose picture comes in pieces.
    struct Assembly {
        Buffer bytes;
        size_t missing;
        uint32_t nextSequence;
    };

    bool ProcessRecord(uint32_t type, Bytes body);
    bool BeginPicture(Bytes body);
    bool AddPiece(Bytes body);
    bool EndPicture();
    bool ProcessPictureAlarm(Bytes result);
    bool Deliver(int32_t command, const std::optional<AlarmMessage>& message);

    const int32_t m_handle;
    const Outlet m_outlet;
    std::optional<Assembly> m_assembly;
};

}  // namespace quorvex
