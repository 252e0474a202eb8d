#include "base/wire/Converter.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "base/error/LastError.h"
#include "base/usercontrol/DeviceFacts.h"
#include "base/wire/Scratch.h"
#include "jorm/bytes/ByteReader.h"

namespace quorvex {
namespace {

bool Holds(size_t available, size_t count, size_t itemSize) {
    return itemSize == 0 || count <= available / itemSize;
}

bool IsAligned(const void* at, size_t alignment) {
    return reinterpret_cast<uintptr_t>(at) % alignment == 0;
}

}  // namespace

const DeviceFacts& AnyDevice() {
    static const DeviceFacts kNone{};
    return kNone;
}

void Converter::Run(MutableBytes bytes, WireState& state, void* record) const {
    if (m_run) m_run(m_map, bytes, state, record);
}

bool Converter::FromWire(Bytes bytes, MutableBytes record, const DeviceFacts& device) const {
    return ListFromWire(bytes, 1, record, device);
}

bool Converter::FromPaddedWire(Bytes bytes, MutableBytes record, const DeviceFacts& device) const {
    Buffer padded(m_wireSize);
    CopyBytes(padded, bytes);
    return FromWire(padded, record, device);
}

bool Converter::ToWire(Bytes record, Buffer& bytes, const DeviceFacts& device) const {
    return ListToWire(record, 1, bytes, device);
}

bool Converter::ListFromWire(Bytes bytes, size_t count, MutableBytes records,
                             const DeviceFacts& device) const {
    if (!Holds(bytes.size(), count, m_wireSize)) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    if (!Holds(records.size(), count, m_clientSize)) return Fail(ZAFO_ERR_PARAMETER);
    if (m_failsOnlyAtLengthWord && IsAligned(records.data(), m_clientAlignment)) {
        return ConvertInPlace(bytes, count, records, device);
    }

    const Scratch scratch(count * m_clientSize);
    const MutableBytes converted = scratch.Bytes();
    if (m_target == Target::AsCallerLeft) CopyBytes(converted, records);
    WireState state{
        .isGet = true, .device = device, .listLength = count, .targetCleared = m_target == Target::Cleared};
    for (size_t i = 0; i < count; ++i) {
        // One map serves both directions, so it takes the bytes as mutable. A get only reads them.
        Run({const_cast<uint8_t*>(bytes.data()) + i * m_wireSize, m_wireSize}, state,
            converted.data() + i * m_clientSize);
        if (state.error != ZAFO_ERR_NONE) return Fail(state.error);
    }
    CopyBytes(records, converted);
    return true;
}

// Spares a get the record's room and its copy, the largest part of converting a record of texts.
bool Converter::ConvertInPlace(Bytes bytes, size_t count, MutableBytes records,
                               const DeviceFacts& device) const {
    for (size_t i = 0; i < count; ++i) {
        if (ByteReader(bytes.subspan(i * m_wireSize)).U32() != m_wireSize)
            return Fail(ZAFO_ERR_VERSION_MISMATCH);
    }
    if (m_target == Target::Cleared) ZeroBytes(records.first(count * m_clientSize));
    WireState state{
        .isGet = true, .device = device, .listLength = count, .targetCleared = m_target == Target::Cleared};
    for (size_t i = 0; i < count; ++i) {
        Run({const_cast<uint8_t*>(bytes.data()) + i * m_wireSize, m_wireSize}, state,
            records.data() + i * m_clientSize);
    }
    // A map that fails elsewhere was declared wrongly: a fault of the library, which tests catch.
    assert(state.error == ZAFO_ERR_NONE);
    return state.error == ZAFO_ERR_NONE || Fail(state.error);
}

bool Converter::ListToWire(Bytes records, size_t count, Buffer& bytes, const DeviceFacts& device) const {
    if (!Holds(records.size(), count, m_clientSize)) return Fail(ZAFO_ERR_PARAMETER);

    const Scratch scratch(m_clientSize, Scratch::Uncleared{});
    const MutableBytes aligned = scratch.Bytes();
    bytes.reserve(bytes.size() + count * m_wireSize);  // one allocation, however many records
    WireState state{.isGet = false, .device = device, .listLength = count};
    for (size_t i = 0; i < count; ++i) {
        CopyBytes(aligned, records.subspan(i * m_clientSize));
        bytes.resize(bytes.size() + m_wireSize);
        Run(MutableBytes(bytes).last(m_wireSize), state, aligned.data());
        if (state.error != ZAFO_ERR_NONE) return Fail(state.error);
    }
    return true;
}

void ConvertWord(OnWire<4> wire, uint32_t& word) {
    wire.At(0, word);
}

}  // namespace quorvex
