#include "sim/device/Wire.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <random>
#include <stdexcept>

namespace quorvex::sim {

Wire::Wire(const void* data, size_t size)
    : vector(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size) {}

Wire& Wire::Words(size_t offset, std::initializer_list<int64_t> words) {
    for (const int64_t word : words) {
        U32(offset, word);
        offset += 4;
    }
    return *this;
}

Wire& Wire::Text(size_t offset, std::string_view text) {
    return Put(offset, Wire(text.data(), text.size()));
}

Wire& Wire::Put(size_t offset, std::span<const uint8_t> bytes) {
    resize(std::max(size(), offset + bytes.size()));
    std::copy(bytes.begin(), bytes.end(), begin() + offset);
    return *this;
}

std::string Wire::TextAt(size_t offset, size_t width) const {
    const Wire field = Slice(offset, width);
    return {field.begin(), std::find(field.begin(), field.end(), 0)};
}

Wire Wire::Slice(size_t offset, size_t count) const {
    if (offset > size()) throw std::out_of_range("slice starts past the end of the bytes");
    return {data() + offset, std::min(count, size() - offset)};
}

Wire& Wire::Integer(size_t offset, uint64_t value, size_t width, bool bigEndian) {
    resize(std::max(size(), offset + width));
    for (size_t i = 0; i < width; ++i) {
        at(offset + (bigEndian ? width - 1 - i : i)) = static_cast<uint8_t>(value >> 8 * i);
    }
    return *this;
}

uint64_t Wire::IntegerAt(size_t offset, size_t width, bool bigEndian) const {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) {
        value = value << 8 | at(offset + (bigEndian ? i : width - 1 - i));
    }
    return value;
}

Wire operator+(Wire left, std::span<const uint8_t> right) {
    left += right;
    return left;
}

Wire Words(std::initializer_list<int64_t> words) {
    return Wire().Words(0, words);
}

Wire Text(std::string_view text) {
    return {text.data(), text.size()};
}

Wire Pattern(size_t size, uint32_t seed) {
    std::minstd_rand random(seed + 1);
    Wire bytes(size);
    std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<uint8_t>(random() >> 8); });
    return bytes;
}

Wire Packet(const Wire& body) {
    return Words({body.Size32() + 4}) + body;
}

std::ostream& operator<<(std::ostream& out, const Wire& bytes) {
    constexpr unsigned kMostShown = 8192;
    out << bytes.size() << " bytes";
    for (unsigned i = 0; i < std::min(bytes.Size32(), kMostShown); ++i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        if (i % 16 == 0) out << '\n' << i << ':';
        out << (i % 4 == 0 ? " " : "") << digits;
    }
    return out;
}

void PrintTo(const Wire& bytes, std::ostream* out) {
    *out << bytes;
}

}  // namespace quorvex::sim
