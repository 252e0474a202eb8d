// Where each record keeps its pictures, in the order in which they travel.
#pragma once

#include <algorithm>

#include "module/alarm/AlarmKinds.h"

namespace quorvex {

struct PictureSlot {
    uint32_t length;
    const uint8_t** picture;
};

using PictureSlots = std::vector<PictureSlot>;

template <typename Alarm>
requires requires(Alarm alarm) {
    alarm.struPicture;
}
PictureSlots PicturesOf(Alarm& alarm) {
    PictureSlots slots;
    for (ZAFO_DVR_ALARM_PICTURE& entry : alarm.struPicture) {
        slots.push_back({entry.dwPictureLength, &entry.pPicture});
    }
    return slots;
}

template <typename Alarm>
requires requires(Alarm alarm) {
    alarm.pPicture;
}
PictureSlots PicturesOf(Alarm& alarm) {
    if constexpr (std::is_array_v<decltype(alarm.pPicture)>) {
        return {{alarm.dwPictureLength[0], &alarm.pPicture[0]},
                {alarm.dwPictureLength[1], &alarm.pPicture[1]}};
    } else {
        return {{alarm.dwPictureLength, &alarm.pPicture}};
    }
}

template <typename Alarm>
requires requires(Alarm alarm) {
    alarm.pPicture2;
}
PictureSlots PicturesOf(Alarm& alarm) {
    return {{alarm.dwPictureLength1, &alarm.pPicture1}, {alarm.dwPictureLength2, &alarm.pPicture2}};
}

inline PictureSlots PicturesOf(ZAFO_DVR_SNAP_RESULT& result) {
    if (result.dwPictureLength3 != 0) return {{result.dwPictureLength3, &result.pPicture1}};
    return {{result.dwPictureLength1, &result.pPicture1},
            {result.dwPictureLength2, &result.pPicture2},
            {result.dwPictureLength4, &result.pPicture4},
            {result.dwPictureLength5, &result.pPicture5},
            {result.dwPictureLength6, &result.pPicture6}};
}

inline PictureSlots PicturesOf(ZAFO_DVR_ALARM_2900_INFO& alarm) {
    return {{alarm.dwDataLength, &alarm.pData}};
}

// The record followed by copies of its pictures, at which it then points, and by zeros up to `leastRoom`.
template <typename Alarm>
AlarmMessage WithPictureCopies(Alarm alarm, size_t leastRoom = 0) {
    PictureSlots slots = PicturesOf(alarm);
    std::erase_if(slots, [](const PictureSlot& slot) { return *slot.picture == nullptr; });
    size_t room = 0;
    for (const PictureSlot& slot : slots) {
        room += slot.length;
    }

    AlarmMessage message{.bytes = Buffer(sizeof alarm + std::max(room, leastRoom))};
    MutableBytes rest = MutableBytes(message.bytes).subspan(sizeof alarm);
    for (const PictureSlot& slot : slots) {
        CopyBytes(rest, Bytes(*slot.picture, slot.length));
        *slot.picture = rest.data();
        rest = rest.subspan(slot.length);
    }
    CopyBytes(message.bytes, BytesOf(alarm));
    return message;
}

}  // namespace quorvex
