// Number and text helpers that behave alike on every platform and in every locale.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "jorm/Types.h"

namespace quorvex {

// Radix 2..36, else an empty text. Only radix 10 has a sign.
std::string JORM_ItoA(int32_t value, int radix = 10);
std::string JORM_LtoA(int32_t value, int radix = 10);

// As strtol, for radix 0 and 2..16. used gets the length read, 0 when there was no digit. On overflow
// the 32-bit form saturates and the 64-bit form gives -1.
int32_t JORM_StrToL(std::string_view text, size_t* used, int radix);
int64_t JORM_StrToI64(std::string_view text, size_t* used, int radix);
int32_t JORM_AtoI(std::string_view text);
int64_t JORM_AtoI64(std::string_view text);

// Always terminates; false when the text had to be cut.
bool JORM_StrCopy(std::span<char> target, std::string_view text);
// Fills the target with the text and zeros; a text as long as the target leaves it unterminated.
void JORM_StrNCopy(std::span<char> target, std::string_view text);
std::string JORM_StrNDup(const char* text, size_t maxLength);
void JORM_ZeroMemory(void* buffer, size_t length);

// The difference of the first bytes that differ, or 0. The I forms compare in upper case, StrCaseCmp in
// lower.
int JORM_StrCmp(std::string_view left, std::string_view right);
int JORM_StrNCmp(std::string_view left, std::string_view right, size_t count);
int JORM_StrICmp(std::string_view left, std::string_view right);
int JORM_StrNICmp(std::string_view left, std::string_view right, size_t count);
int JORM_StrCaseCmp(std::string_view left, std::string_view right);

// Null when it is not found. The terminator is found in an empty text only.
const char* JORM_StrChr(const char* text, char character);
// Ignores case.
const char* JORM_StrIStr(const char* text, std::string_view word);

// Supplied by each platform: between the system's code page and UTF-8.
std::string JORM_AnsiToUtf8(std::string_view text);
std::string JORM_Utf8ToAnsi(std::string_view text);

}  // namespace quorvex
