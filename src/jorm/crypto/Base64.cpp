/*
 * Encoding turns groups of three bytes into four characters, and decoding does the reverse, both
 * through a 24-bit integer with the first byte on top. Base64Encode cuts its input into lines and
 * leaves each to Base64EncodeLine.
 */
#include "jorm/crypto/Base64.h"

#include <algorithm>

#include "jorm/bytes/ByteReader.h"

namespace quorvex {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupCharacters = 4;
constexpr size_t kLineCharacters = 80;
// 80 characters hold 20 groups, so 60 bytes. Being whole groups, full lines need no padding, which
// can appear only at the very end.
constexpr size_t kLineBytes = kLineCharacters / kGroupCharacters * kGroupBytes;

uint32_t ValueOf(char character) {
    const size_t value = kAlphabet.find(character);
    return value == kAlphabet.npos ? 0 : static_cast<uint32_t>(value);
}

}  // namespace

std::string Base64EncodeLine(Bytes data) {
    // Of its final size at once: the text may be a password's, and a grown one leaves its old copies behind.
    std::string text;
    text.reserve((data.size() + kGroupBytes - 1) / kGroupBytes * kGroupCharacters);
    for (ByteReader reader(data); reader.Remaining() > 0;) {
        const size_t present = std::min(reader.Remaining(), kGroupBytes);
        uint32_t group = 0;
        // Past the end the reader gives zeros, which fill up a short last group.
        for (size_t i = 0; i < kGroupBytes; ++i)
            group = group << 8 | reader.U8();
        for (size_t i = 0; i < kGroupCharacters; ++i) {
            // N bytes need N + 1 characters. The single byte 0x41 makes the group 0x410000, whose
            // first two six-bit values are both 16, so the text is "QQ==".
            text += i <= present ? kAlphabet[group >> (18 - 6 * i) & 0x3f] : kPadding;
        }
    }
    return text;
}

std::string Base64Encode(Bytes data) {
    std::string text;
    for (ByteReader reader(data); reader.Remaining() > 0;) {
        const Bytes line = reader.Take(kLineBytes);
        text += Base64EncodeLine(line);
        if (line.size() == kLineBytes) text += "\r\n";
    }
    return text;
}

std::optional<Buffer> Base64Decode(std::string_view text) {
    std::string characters(text);
    std::erase_if(characters, [](char character) { return character == '\r' || character == '\n'; });
    // Emptiness is tested before line breaks are removed: a text of line breaks alone decodes to
    // no bytes instead of failing.
    if (text.empty() || characters.size() % kGroupCharacters != 0) return std::nullopt;

    Buffer data;
    for (size_t start = 0; start < characters.size(); start += kGroupCharacters) {
        uint32_t group = 0;
        for (size_t i = 0; i < kGroupCharacters; ++i)
            group = group << 6 | ValueOf(characters[start + i]);
        for (size_t i = 0; i < kGroupBytes; ++i) {
            // Byte i needs character i + 1, and padding there ends the whole decoding. "QQ=="
            // yields 0x41 and stops at its third character.
            if (i > 0 && characters[start + i + 1] == kPadding) return data;
            data.push_back(static_cast<uint8_t>(group >> (16 - 8 * i)));
        }
    }
    return data;
}

}  // namespace quorvex
