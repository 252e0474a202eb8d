#include "module/ability/AbilityText.h"

#include <charconv>

namespace quorvex {

std::vector<std::string_view> SplitList(std::string_view list, char separator) {
    std::vector<std::string_view> items;
    for (;;) {
        const size_t end = list.find(separator);
        items.push_back(list.substr(0, end));
        if (end == std::string_view::npos) return items;
        list.remove_prefix(end + 1);
    }
}

void AppendToList(std::string& list, uint32_t value) {
    if (!list.empty()) list += ',';
    list += std::to_string(value);
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::optional<uint32_t> ParseDecimal(std::string_view text) {
    const char* end = text.data() + text.size();
    uint32_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace quorvex
