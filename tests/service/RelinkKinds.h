// The sessions that make their lost link again on a thread of their own, by the reconnect setting.
#pragma once

#include <quorvex/alarm.h>
#include <quorvex/screen_picture.h>
#include <quorvex/serial.h>

#include "service/ServiceTest.h"

namespace quorvex::test {

constexpr uint32_t kPicView = 0x1119d0;
constexpr uint32_t kArmV30 = 0x111020;

struct RelinkKind {
    const char* name;
    uint32_t command;
    uint32_t reconnecting;
    uint32_t reconnected;
    uint32_t lost;
    int32_t (*start)(int32_t user);
    ZAFO_BOOL(ZAFO_CALL* stop)(int32_t handle);
};

inline void PrintTo(const RelinkKind& kind, std::ostream* out) {
    *out << kind.name;
}

inline const RelinkKind kRelinkKinds[] = {
    {"Serial", kSerial, ZAFO_EXCEPTION_SERIAL_RECONNECTING, ZAFO_EXCEPTION_SERIAL_RECONNECTED,
     ZAFO_EXCEPTION_SERIAL, [](int32_t user) { return ZAFO_DVR_SerialStart(user, 2, nullptr, nullptr); },
     ZAFO_DVR_SerialStop},
    {"PictureView", kPicView, ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTING,
     ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTED, ZAFO_EXCEPTION_PICTURE_VIEW,
     [](int32_t user) { return ZAFO_DVR_StartScreenPic(user, 0, nullptr, nullptr); }, ZAFO_DVR_StopScreenPic},
    {"AlarmLink", kArmV30, ZAFO_EXCEPTION_ALARM_RECONNECTING, ZAFO_EXCEPTION_ALARM_RECONNECTED,
     ZAFO_EXCEPTION_ALARM, [](int32_t user) { return ZAFO_DVR_SetupAlarmChan_V30(user); },
     ZAFO_DVR_CloseAlarmChan_V30},
};

}  // namespace quorvex::test
