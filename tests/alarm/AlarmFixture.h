#pragma once

#include <quorvex/alarm.h>

#include <cstring>

#include "support/DeviceTest.h"

namespace quorvex::test {

constexpr uint32_t kArm = 0x30400;
constexpr uint32_t kArmV30 = 0x111020;

struct Alarm {
    int32_t command;
    ZAFO_DVR_ALARMER_INFO alarmer;
    Wire bytes;
    uintptr_t address;  // of the buffer, during the callback
    std::vector<uint16_t> list;

    template <typename Record>
    Record As() const {
        Record record{};
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }

    // What one of the record's pointers showed.
    Wire Picture(const uint8_t* picture, size_t length) const {
        return bytes.Slice(reinterpret_cast<uintptr_t>(picture) - address, length);
    }
};

inline void ZAFO_CALL RecordAlarm(int32_t command, const ZAFO_DVR_ALARMER_INFO* alarmer, const void* buffer,
                                  uint32_t length, void* recorder) {
    Alarm alarm{command, *alarmer, Wire(buffer, length), reinterpret_cast<uintptr_t>(buffer), {}};
    if (command == ZAFO_MESSAGE_DEFEND_DEV) {
        const auto record = alarm.As<ZAFO_DVR_DEFEND_DEV_ALARM>();
        alarm.list.assign(record.pList, record.pList + record.dwCount);
    }
    Recorder<Alarm>::From(recorder).Add(std::move(alarm));
}

inline Wire Sized(size_t size) {
    return Wire(size).U32(0, size);
}

inline Wire LinkFrame(uint32_t type, const Wire& body) {
    return Packet(Words({type}) + body);
}

inline Wire ShortPrefix() {
    return Wire(4).LittleU32(0, 0xC0000207);
}

inline Wire FullPrefix() {
    return Wire(125)
        .LittleU32(1, 77)
        .Text(5, "gate")
        .Text(37, "SN-9")
        .LittleU32(85, 0xC0000208)
        .LittleU16(109, 8000)
        .U8(111, 0xAB)
        .U8(116, 0xCD);
}

inline Wire ListenFrame(uint8_t type, const Wire& payload) {
    return Wire(7).LittleU32(0, 7 + payload.size()).U8(6, type) + payload;
}

class AlarmFixture : public DeviceTest {
protected:
    AlarmFixture() {
        ZAFO_DVR_SetDVRMessageCallBack_V30(RecordAlarm, &alarms);
        device.Hold(kArm);
        device.Hold(kArmV30);
    }

    sim::Connection& Arm(const ZAFO_DVR_ARMING_PARAM* param = nullptr) {
        handle = Valid(ZAFO_DVR_SetupAlarmChan_V41(user, param));
        return device.WaitForLink(kArmV30);
    }

    // All that the frames deliver. A marker behind them shows that nothing more is coming.
    std::vector<Alarm> Push(sim::Connection& link, const Wire& frames) {
        constexpr uint32_t kMarker = 0x600DF00D;
        link.Send(frames + LinkFrame(0x14, Wire(24).U32(0, kMarker)));
        std::vector<Alarm> delivered;
        for (Alarm alarm = alarms.Next(); alarm.As<uint32_t>() != kMarker; alarm = alarms.Next()) {
            delivered.push_back(alarm);
        }
        return delivered;
    }

    // The server closes the connection once it has delivered the frame.
    std::vector<Alarm> Upload(uint16_t port, const Wire& frame) {
        alarms.Clear();
        sim::Connection& link = device.Dial(port);
        link.Send(frame);
        answer = link.ReadToEnd();
        link.HangUp();
        return alarms.All();
    }

    Recorder<Alarm> alarms;
    int32_t handle = ZAFO_INVALID_HANDLE;
    Wire answer;
};

}  // namespace quorvex::test
