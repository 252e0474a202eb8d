#include "jorm/Text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

namespace quorvex {
namespace {

constexpr int kMaxWrittenRadix = 36;
constexpr int kMaxReadRadix = 16;

int AsIs(uint8_t character) {
    return character;
}

int Upper(uint8_t character) {
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

int Lower(uint8_t character) {
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

int Compare(std::string_view left, std::string_view right, int (*fold)(uint8_t)) {
    for (size_t i = 0;; ++i) {
        const int a = i < left.size() ? fold(left[i]) : 0;
        const int b = i < right.size() ? fold(right[i]) : 0;
        if (a != b || a == 0) return a - b;
    }
}

struct Number {
    bool negative = false;
    std::optional<int64_t> value = 0;  // nothing on overflow
    size_t length = 0;
};

bool HasHexPrefix(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
    return text.size() > 2 && text[0] == '0' && Lower(text[1]) == 'x' &&
           kHexDigits.find(text[2]) != std::string_view::npos;
}

Number ReadNumber(std::string_view text, int radix) {
    std::string_view rest = text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);
    if ((radix == 0 || radix == 16) && HasHexPrefix(rest)) {
        radix = 16;
        rest.remove_prefix(2);
    } else if (radix == 0) {
        radix = rest.starts_with('0') ? 8 : 10;
    }
    if (radix < 2 || radix > kMaxReadRadix) return {};

    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, radix);
    if (error == std::errc::invalid_argument) return {};
    const auto length = static_cast<size_t>(end - text.data());
    if (error != std::errc() || magnitude > uint64_t{INT64_MAX} + negative)
        return {negative, std::nullopt, length};
    return {negative, static_cast<int64_t>(negative ? 0 - magnitude : magnitude), length};
}

}  // namespace

std::string JORM_ItoA(int32_t value, int radix) {
    if (radix < 2 || radix > kMaxWrittenRadix) return {};
    const int64_t number = radix == 10 ? int64_t{value} : int64_t{static_cast<uint32_t>(value)};
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, number, radix).ptr};
}

std::string JORM_LtoA(int32_t value, int radix) {
    return JORM_ItoA(value, radix);
}

int32_t JORM_StrToL(std::string_view text, size_t* used, int radix) {
    const Number number = ReadNumber(text, radix);
    if (used) *used = number.length;
    if (!number.value) return number.negative ? INT32_MIN : INT32_MAX;
    return static_cast<int32_t>(std::clamp<int64_t>(*number.value, INT32_MIN, INT32_MAX));
}

int64_t JORM_StrToI64(std::string_view text, size_t* used, int radix) {
    const Number number = ReadNumber(text, radix);
    if (used) *used = number.length;
    return number.value.value_or(-1);
}

int32_t JORM_AtoI(std::string_view text) {
    return JORM_StrToL(text, nullptr, 10);
}

int64_t JORM_AtoI64(std::string_view text) {
    return JORM_StrToI64(text, nullptr, 10);
}

bool JORM_StrCopy(std::span<char> target, std::string_view text) {
    if (target.empty()) return false;
    const size_t count = text.copy(target.data(), target.size() - 1);
    target[count] = '\0';
    return count == text.size();
}

void JORM_StrNCopy(std::span<char> target, std::string_view text) {
    const auto rest = target.subspan(text.copy(target.data(), target.size()));
    std::fill(rest.begin(), rest.end(), '\0');
}

std::string JORM_StrNDup(const char* text, size_t maxLength) {
    size_t length = 0;
    while (text && length < maxLength && text[length] != '\0') {
        ++length;
    }
    return {text, text + length};
}

void JORM_ZeroMemory(void* buffer, size_t length) {
    if (buffer) std::memset(buffer, 0, length);
}

int JORM_StrCmp(std::string_view left, std::string_view right) {
    return Compare(left, right, AsIs);
}

int JORM_StrNCmp(std::string_view left, std::string_view right, size_t count) {
    return JORM_StrCmp(left.substr(0, count), right.substr(0, count));
}

int JORM_StrICmp(std::string_view left, std::string_view right) {
    return Compare(left, right, Upper);
}

int JORM_StrNICmp(std::string_view left, std::string_view right, size_t count) {
    return JORM_StrICmp(left.substr(0, count), right.substr(0, count));
}

int JORM_StrCaseCmp(std::string_view left, std::string_view right) {
    return Compare(left, right, Lower);
}

const char* JORM_StrChr(const char* text, char character) {
    if (!text || (character == '\0' && *text != '\0')) return nullptr;
    return std::strchr(text, character);
}

const char* JORM_StrIStr(const char* text, std::string_view word) {
    if (!text || word.empty()) return text;
    const char* const end = text + std::strlen(text);
    const char* const found =
        std::search(text, end, word.begin(), word.end(), [](char a, char b) { return Upper(a) == Upper(b); });
    return found == end ? nullptr : found;
}

}  // namespace quorvex
