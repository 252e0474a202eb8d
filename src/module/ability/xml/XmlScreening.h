// TinyXML trusts its input: it recurses once for each level of nesting, and compares each attribute
// with all before it. Every text passes through here first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

constexpr size_t kMaxXmlDepth = 64;
constexpr size_t kMaxXmlAttributes = 256;

// The text as it may be parsed byte by byte: without byte-order mark and declaration, and with
// references to characters beyond ASCII written in UTF-8. Nothing for a text that is cut short or
// exceeds the limits above.
std::optional<std::string> ScreenXml(std::string_view text);

}  // namespace quorvex
