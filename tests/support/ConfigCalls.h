// The configuration exports with their sizes taken from the records.
#pragma once

#include <quorvex/config.h>

#include <cstddef>

namespace quorvex::test {

template <typename Record>
ZAFO_BOOL GetRecord(int32_t user, uint32_t command, Record& record, int32_t channel = 1) {
    uint32_t returned = 0;
    return ZAFO_DVR_GetDVRConfig(user, command, channel, &record, sizeof record, &returned);
}

template <typename Record>
ZAFO_BOOL SetRecord(int32_t user, uint32_t command, const Record& record, int32_t channel = 1) {
    return ZAFO_DVR_SetDVRConfig(user, command, channel, &record, sizeof record);
}

template <typename Condition, typename Record, size_t Count>
ZAFO_BOOL GetItems(int32_t user, uint32_t command, const Condition& conditions, Record (&records)[Count],
                   uint32_t* statuses = nullptr) {
    return ZAFO_DVR_GetDeviceConfig(user, command, Count, &conditions, sizeof conditions, statuses, records,
                                    sizeof records);
}

template <typename Condition, typename Record, size_t Count>
ZAFO_BOOL SetItems(int32_t user, uint32_t command, const Condition& conditions,
                   const Record (&records)[Count], uint32_t* statuses = nullptr) {
    return ZAFO_DVR_SetDeviceConfig(user, command, Count, &conditions, sizeof conditions, statuses, records,
                                    sizeof records);
}

template <typename Record>
ZAFO_BOOL Control(int32_t user, uint32_t command, const Record& record) {
    return ZAFO_DVR_RemoteControl(user, command, &record, sizeof record);
}

}  // namespace quorvex::test
