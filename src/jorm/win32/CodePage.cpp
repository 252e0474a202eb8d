#include "jorm/Text.h"
#include "jorm/win32/Win32.h"

namespace quorvex {
namespace {

// Windows converts only to and from UTF-16.
std::string Recode(std::string_view text, UINT from, UINT to) {
    const int size = os::TransferSize(text.size());
    const int wideSize = MultiByteToWideChar(from, 0, text.data(), size, nullptr, 0);
    std::wstring wide(wideSize, L'\0');
    MultiByteToWideChar(from, 0, text.data(), size, wide.data(), wideSize);

    const int resultSize = WideCharToMultiByte(to, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
    std::string result(resultSize, '\0');
    WideCharToMultiByte(to, 0, wide.data(), wideSize, result.data(), resultSize, nullptr, nullptr);
    return result;
}

}  // namespace

std::string JORM_AnsiToUtf8(std::string_view text) {
    return Recode(text, CP_ACP, CP_UTF8);
}

std::string JORM_Utf8ToAnsi(std::string_view text) {
    return Recode(text, CP_UTF8, CP_ACP);
}

}  // namespace quorvex
