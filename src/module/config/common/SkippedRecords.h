#pragma once

#include "base/error/LastError.h"
#include "base/wire/Converter.h"

namespace quorvex {

// A nested record, or an array of them, whose refusal leaves it zero and does not fail the record around it.
template <typename Field, size_t Size, typename Record>
void MapOrSkip(WireMap wire, size_t offset, Field& field, RecordMap<Size, Record> map) {
    if constexpr (std::is_array_v<Field>) {
        for (Record& record : field) {
            MapOrSkip(wire, offset, record, map);
            offset += Size;
        }
    } else {
        const LastErrorKeeper keeper;
        Buffer bytes(Size);
        if (wire.IsSet()) bytes = ToWire(map, field, wire.Device()).value_or(bytes);
        wire.Raw(offset, MutableBytes(bytes));
        if (wire.IsGet()) FromWire(map, bytes, field, wire.Device());
    }
}

}  // namespace quorvex
