// The processor of each kind of alarm, for armed links and listening servers alike. The two number their
// types differently, so a kind goes by its message command.
#pragma once

#include <quorvex/alarm.h>

#include <optional>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// What the application gets. The record points into these members, so move it and never copy it.
struct AlarmMessage {
    Buffer bytes;  // the record, then its pictures
    std::vector<uint16_t> list = {};
};

inline AlarmMessage MessageOf(Bytes bytes) {
    return {.bytes = Buffer(bytes.begin(), bytes.end())};
}

// For a whole record with the wrong size word. Of some types, applications expect a zeroed one.
enum class OnRefusal { Drop, DeliverBlank };

// `bytes` is the device's record with all that follows it. A short record is a version mismatch, and
// pictures that aren't there are bad data.
std::optional<AlarmMessage> ReadAlarm(int32_t command, Bytes bytes, OnRefusal onRefusal = OnRefusal::Drop);

// ZAFO_MESSAGE_ALARM as it comes to a listening server.
std::optional<AlarmMessage> ReadHostOrderAlarmInfo(Bytes bytes);
// ZAFO_MESSAGE_SNAP without the pictures that it announces.
std::optional<AlarmMessage> ReadSnapRecordAlone(Bytes bytes);

// What the device expects back for ZAFO_MESSAGE_1127.
Buffer AnswerTo1127(Bytes record);

}  // namespace quorvex
