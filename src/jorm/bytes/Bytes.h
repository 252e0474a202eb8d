// Views of raw bytes, and of the fixed-width text fields in records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorvex {

using Bytes = std::span<const uint8_t>;
using MutableBytes = std::span<uint8_t>;
using Buffer = std::vector<uint8_t>;

// A caller's pointer and length. A null pointer gives an empty view.
inline Bytes BytesAt(const void* data, size_t size) {
    return data ? Bytes(static_cast<const uint8_t*>(data), size) : Bytes();
}

inline MutableBytes MutableBytesAt(void* data, size_t size) {
    return data ? MutableBytes(static_cast<uint8_t*>(data), size) : MutableBytes();
}

template <typename T>
concept PlainRecord =
    std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T> && !std::is_pointer_v<T>;

template <PlainRecord T>
Bytes BytesOf(const T& record) {
    return BytesAt(&record, sizeof record);
}

template <PlainRecord T>
MutableBytes MutableBytesOf(T& record) {
    return MutableBytesAt(&record, sizeof record);
}

inline Bytes BytesOfText(std::string_view text) {
    return BytesAt(text.data(), text.size());
}

// Copies as much as fits and returns how much that was.
inline size_t CopyBytes(MutableBytes target, Bytes source) {
    const size_t count = source.size() < target.size() ? source.size() : target.size();
    if (count > 0) std::memcpy(target.data(), source.data(), count);
    return count;
}

inline void ZeroBytes(MutableBytes target) {
    if (!target.empty()) std::memset(target.data(), 0, target.size());
}

// The text in a field that has no terminator when it is full.
inline std::string_view TextOf(Bytes field) {
    const std::string_view whole(reinterpret_cast<const char*>(field.data()), field.size());
    return whole.substr(0, whole.find('\0'));
}

template <size_t N>
std::string_view TextOf(const char (&field)[N]) {
    return TextOf(BytesAt(field, N));
}

// Fills a field with a text and zeros. A text as long as the field leaves it unterminated.
template <size_t N>
void SetText(char (&field)[N], std::string_view text) {
    const MutableBytes target = MutableBytesAt(field, N);
    ZeroBytes(target.subspan(CopyBytes(target, BytesOfText(text))));
}

// As SetText, but cuts the text so that a terminator always fits.
template <size_t N>
void SetTerminatedText(char (&field)[N], std::string_view text) {
    SetText(field, text.substr(0, N - 1));
}

}  // namespace quorvex
