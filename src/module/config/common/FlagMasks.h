// The four-flag mask of the older records.
#pragma once

#include <quorvex/config/schedules.h>

#include "base/wire/FormMap.h"
#include "base/wire/WireMap.h"

namespace quorvex {

inline void ConvertMask4(OnWire<8> wire, ZAFO_DVR_BIT_MASK4& mask) {
    wire.At(0, mask.dwField0);
    wire.Mask32(4, mask.byFlag);
}

inline void ConvertMask4To96(FormMap& form, ZAFO_DVR_BIT_MASK4& older, ZAFO_DVR_BIT_MASK96& newer) {
    form.Pair(older.dwField0, newer.dwField0);
    form.Pair(older.byFlag, newer.byFlag);
}

}  // namespace quorvex
