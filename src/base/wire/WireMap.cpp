// Bounds, heads, integers, texts and flags. WireValues.cpp has the fields that need arithmetic.
#include "base/wire/WireMap.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/sdklog/SdkLog.h"
#include "jorm/ByteOrder.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/crypto/Secrets.h"

namespace quorvex {
namespace {

static_assert(std::endian::native == std::endian::little, "integers are converted by reversing their bytes");

constexpr size_t kBitsPerByte = 8;
constexpr size_t kVersionByte = 2;

uint32_t BitOf(uint32_t flag, Flag rule) {
    switch (rule) {
    case Flag::NonZero: return flag != 0;
    case Flag::LowBit: return flag & 1;
    case Flag::Shifted: break;
    }
    return flag;
}

template <std::unsigned_integral Word>
void ReverseWord(Bytes source, MutableBytes target) {
    Word word;
    std::memcpy(&word, source.data(), sizeof word);
    if constexpr (sizeof word == sizeof(uint32_t)) {
        word = JORM_Htonl(word);
    } else {
        word = JORM_Htons(word);
    }
    std::memcpy(target.data(), &word, sizeof word);
}

template <typename Mask, typename Element>
void MapMask(WireMap& wire, size_t offset, std::span<Element> flags, Flag rule) {
    if (flags.size() > sizeof(Mask) * kBitsPerByte) return wire.Refuse(ZAFO_ERR_INTERNAL);
    uint32_t mask = 0;
    for (size_t i = 0; wire.IsSet() && i < flags.size(); ++i) {
        mask |= BitOf(flags[i], rule) << i;
    }
    wire.As<Mask>(offset, mask);
    for (size_t i = 0; wire.IsGet() && i < flags.size(); ++i) {
        flags[i] = (mask >> i & 1) != 0;
    }
}

}  // namespace

void WireMap::Refuse(uint32_t error) {
    if (Ok()) m_state->error = error;
}

void WireMap::GetOnly() {
    if (IsSet()) Refuse();
}

void WireMap::SetOnly() {
    if (IsGet()) Refuse();
}

MutableBytes WireMap::Slice(size_t offset, size_t size) {
    if (offset <= m_bytes.size() && size <= m_bytes.size() - offset) return m_bytes.subspan(offset, size);
    LogError("record map reaches %u bytes at %u, outside its %u", static_cast<unsigned>(size),
             static_cast<unsigned>(offset), static_cast<unsigned>(m_bytes.size()));
    // A fault of the library outranks whatever was wrong with the record.
    m_state->error = ZAFO_ERR_INTERNAL;
    return {};
}

MutableBytes WireMap::TouchTraced(size_t offset, size_t size, WireAccess::Kind kind, uint32_t expected) {
    const MutableBytes bytes = Slice(offset, size);
    if (m_state->trace && !bytes.empty()) m_state->trace->push_back({kind, bytes.data(), size, expected});
    return bytes;
}

void WireMap::Integers(size_t offset, MutableBytes field, size_t width, WireAccess::Kind kind) {
    const MutableBytes bytes = Touch(offset, field.size(), kind);
    if (bytes.empty()) return;
    const MutableBytes target = IsGet() ? field : bytes;
    const Bytes source = IsGet() ? bytes : field;
    // One field of the usual widths is most of what a record holds.
    if (width == sizeof(uint32_t) && source.size() == width) return ReverseWord<uint32_t>(source, target);
    if (width == sizeof(uint16_t) && source.size() == width) return ReverseWord<uint16_t>(source, target);
    CopyBytes(target, source);
    for (size_t at = 0; width > 1 && at < target.size(); at += width) {
        std::reverse(target.data() + at, target.data() + at + width);
    }
}

bool WireMap::RefuseHead(uint32_t error, uint32_t found, const HeadRule& rule) {
    if (error == HeadRule::kUnchecked) return true;
    const auto log = rule.logAsError ? LogError : LogDebug;
    if (rule.logAs && rule.logsCount) {
        log("%s IDCount[%d] size[%d] is wrong", rule.logAs, static_cast<int>(m_state->listLength),
            static_cast<int>(found));
    } else if (rule.logAs) {
        log("%s size[%d] is wrong", rule.logAs, static_cast<int>(found));
    }
    Refuse(error);
    return false;
}

bool WireMap::ClientSize(uint32_t& word, size_t size, const HeadRule& rule) {
    if (IsGet()) word = static_cast<uint32_t>(size);
    return word == size || RefuseHead(rule.onSet, word, rule);
}

bool WireMap::Length(size_t width, const HeadRule& rule) {
    const auto length = static_cast<uint32_t>(m_bytes.size());
    const MutableBytes word = Touch(0, width, WireAccess::Head, length);
    if (IsSet()) {
        std::reverse_copy(BytesOf(length).data(), BytesOf(length).data() + word.size(), word.data());
        return true;
    }
    const uint32_t found = width == sizeof(uint16_t) ? ByteReader(word).U16() : ByteReader(word).U32();
    return found == length || RefuseHead(rule.onGet, found, rule);
}

bool WireMap::WireLength(const HeadRule& rule) {
    return Length(sizeof(uint32_t), rule);
}

bool WireMap::WireLengthHead(const HeadRule& rule) {
    if (rule.version != 0) Constant<uint8_t>(kVersionByte, rule.version);
    const bool isLater = IsGet() && rule.laterMayDiffer && ByteReader(m_bytes).At(kVersionByte).U8() != 0;
    return Length(sizeof(uint16_t), isLater ? kUncheckedHead : rule);
}

void WireMap::Text(size_t offset, std::span<char> text, size_t limit) {
    const MutableBytes field = MutableBytesAt(text.data(), std::min(text.size(), limit));
    const MutableBytes bytes = Touch(offset, field.size(), WireAccess::Translated);
    CopyBytes(IsGet() ? field : bytes, BytesOfText(TextOf(IsGet() ? bytes : field)));
}

void WireMap::Scrambled(size_t offset, MutableBytes field) {
    const MutableBytes bytes = Touch(offset, field.size(), WireAccess::Exact);
    const MutableBytes target = IsGet() ? field : bytes;
    CopyBytes(target, IsGet() ? bytes : field);
    ScrambleBuffer(target);
}

void WireMap::Bits(size_t offset, std::span<uint8_t> flags, Flag rule) {
    const auto kind = flags.size() % kBitsPerByte == 0 ? WireAccess::Exact : WireAccess::Translated;
    const MutableBytes bytes = Touch(offset, (flags.size() + kBitsPerByte - 1) / kBitsPerByte, kind);
    if (bytes.empty()) return;
    for (size_t i = 0; i < flags.size(); ++i) {
        uint8_t& byte = bytes[i / kBitsPerByte];
        if (IsGet()) {
            flags[i] = (byte >> i % kBitsPerByte & 1) != 0;
        } else {
            byte = static_cast<uint8_t>(byte | BitOf(flags[i], rule) << i % kBitsPerByte);
        }
    }
}

void WireMap::Mask16(size_t offset, std::span<uint8_t> flags, Flag rule) {
    MapMask<uint16_t>(*this, offset, flags, rule);
}

void WireMap::Mask32(size_t offset, std::span<uint8_t> flags, Flag rule) {
    MapMask<uint32_t>(*this, offset, flags, rule);
}

void WireMap::Mask32(size_t offset, std::span<uint32_t> flags, Flag rule) {
    MapMask<uint32_t>(*this, offset, flags, rule);
}

void WireMap::At(size_t offset, ZAFO_DVR_SHORT_PAIR& pair) {
    Integers(offset, MutableBytesOf(pair), sizeof(uint16_t));
}

void WireMap::At(size_t offset, ZAFO_DVR_SHORT_RECT& rect) {
    Integers(offset, MutableBytesOf(rect), sizeof(uint16_t));
}

void WireMap::At(size_t offset, ZAFO_DVR_BIT_MASK96& mask) {
    At(offset, mask.dwField0);
    Bits(offset + 4, mask.byFlag);
}

void WireMap::At(size_t offset, ZAFO_DVR_TIME_WORDS& time) {
    Integers(offset, MutableBytesOf(time), sizeof(uint32_t));
}

void WireMap::At(size_t offset, ZAFO_DVR_TIME_COMPACT& time) {
    At(offset, time.wYear);
    Raw(offset + 2, MutableBytesOf(time).subspan(2));
}

}  // namespace quorvex
