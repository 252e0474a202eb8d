// Reading and writing the numbers and lists in templates, requests and answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

inline bool IsWhiteSpace(char c) {
    return kWhiteSpace.find(c) != std::string_view::npos;
}

inline bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

// Empty items count, so there is always at least one.
std::vector<std::string_view> SplitList(std::string_view list, char separator = ',');
void AppendToList(std::string& list, uint32_t value);

std::string_view Trimmed(std::string_view text);
// Nothing unless the whole text is one decimal number.
std::optional<uint32_t> ParseDecimal(std::string_view text);

}  // namespace quorvex
