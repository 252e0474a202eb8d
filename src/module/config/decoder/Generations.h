// Serving a newer record through an older generation's call.
#pragma once

#include "base/usercontrol/Device.h"
#include "base/wire/FormMap.h"
#include "base/wire/Target.h"

namespace quorvex {

inline uint32_t DeviceVersionOf(const Device& device) {
    return device.Facts().version;
}

inline bool KnowsV41Commands(const Device& device) {
    return (device.Facts().info.byte59 & 0x01) != 0;
}

// Null for a null or refused record, which the older call then reports as a parameter error.
template <typename Older, typename Newer>
std::unique_ptr<Older> Reduced(FormConverter<Older, Newer> form, const Newer* record) {
    if (!record) return nullptr;
    auto older = HeapRecord<Older>();
    if (!ToOlderForm(form, *HeapRecord<Newer>(BytesAt(record, sizeof(Newer))), *older)) return nullptr;
    return older;
}

// Fills a caller's record from what `read(Older*)` gives; `others` tells what the members that the older
// record lacks hold.
template <typename Older, typename Newer, typename Read>
bool ReadThrough(FormConverter<Older, Newer> form, Newer* record, Target others, Read read) {
    if (!record) return Fail(ZAFO_ERR_PARAMETER);
    const MutableBytes target = MutableBytesAt(record, sizeof(Newer));
    const auto older = HeapRecord<Older>();
    const auto newer = HeapRecord<Newer>(others == Target::AsCallerLeft ? Bytes(target) : Bytes());
    if (!read(older.get()) || !ToNewerForm(form, *older, *newer)) return Failure();
    CopyBytes(target, BytesOf(*newer));
    return true;
}

}  // namespace quorvex
