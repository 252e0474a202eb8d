#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::sim {

// Bytes as they travel, written and read by offset; big-endian unless a name says otherwise.
//     Wire(64).U32(0, 64).Text(8, "camera")
// Writing past the end extends the bytes with zeros. Reading past it throws.
class Wire : public std::vector<uint8_t> {
public:
    Wire() = default;
    explicit Wire(size_t size, uint8_t fill = 0) : vector(size, fill) {}
    Wire(std::vector<uint8_t> bytes) : vector(std::move(bytes)) {}
    Wire(const void* data, size_t size);

    Wire& U8(size_t offset, uint64_t value) { return Integer(offset, value, 1, true); }
    Wire& U16(size_t offset, uint64_t value) { return Integer(offset, value, 2, true); }
    Wire& U32(size_t offset, uint64_t value) { return Integer(offset, value, 4, true); }
    Wire& U64(size_t offset, uint64_t value) { return Integer(offset, value, 8, true); }
    Wire& LittleU16(size_t offset, uint64_t value) { return Integer(offset, value, 2, false); }
    Wire& LittleU32(size_t offset, uint64_t value) { return Integer(offset, value, 4, false); }
    Wire& Words(size_t offset, std::initializer_list<int64_t> words);
    Wire& Text(size_t offset, std::string_view text);  // Writes no terminator.
    Wire& Put(size_t offset, std::span<const uint8_t> bytes);
    Wire& Fill(size_t offset, size_t count, uint8_t value) { return Put(offset, Wire(count, value)); }
    Wire& operator+=(std::span<const uint8_t> bytes) { return Put(size(), bytes); }

    uint8_t U8At(size_t offset) const { return at(offset); }
    uint16_t U16At(size_t offset) const { return static_cast<uint16_t>(IntegerAt(offset, 2, true)); }
    uint32_t U32At(size_t offset) const { return static_cast<uint32_t>(IntegerAt(offset, 4, true)); }
    uint64_t U64At(size_t offset) const { return IntegerAt(offset, 8, true); }
    uint16_t LittleU16At(size_t offset) const { return static_cast<uint16_t>(IntegerAt(offset, 2, false)); }
    uint32_t LittleU32At(size_t offset) const { return static_cast<uint32_t>(IntegerAt(offset, 4, false)); }
    // A text field, up to its terminator if it has one.
    std::string TextAt(size_t offset, size_t width = SIZE_MAX) const;
    // As substr: fewer bytes than asked for when the end comes first.
    Wire Slice(size_t offset, size_t count = SIZE_MAX) const;
    uint32_t Size32() const { return static_cast<uint32_t>(size()); }

private:
    Wire& Integer(size_t offset, uint64_t value, size_t width, bool bigEndian);
    uint64_t IntegerAt(size_t offset, size_t width, bool bigEndian) const;
};

Wire operator+(Wire left, std::span<const uint8_t> right);

// Big-endian 32-bit words: Words({channel, 0, -1}).
Wire Words(std::initializer_list<int64_t> words);

Wire Text(std::string_view text);

// Repeatable bytes without a short period, so that a lost or repeated block shows.
Wire Pattern(size_t size, uint32_t seed = 0);

// A body behind a length word that counts itself: the packet of most long links.
Wire Packet(const Wire& body);

// Sixteen bytes to a line behind their offset, which lets a failed comparison show the lines that differ.
std::ostream& operator<<(std::ostream& out, const Wire& bytes);
void PrintTo(const Wire& bytes, std::ostream* out);

}  // namespace quorvex::sim
