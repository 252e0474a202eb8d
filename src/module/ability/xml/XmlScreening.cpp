#include "module/ability/xml/XmlScreening.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "module/ability/AbilityText.h"

namespace quorvex {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr uint32_t kLastAscii = 0x7F;
constexpr uint32_t kLastCharacter = 0x10FFFF;

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool BeginsName(char c) {
    return (LowerCase(c) >= 'a' && LowerCase(c) <= 'z') || c == '_' || static_cast<uint8_t>(c) >= kLastAscii;
}

void AppendUtf8(std::string& text, uint32_t character) {
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>(0xFF80 >> following | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

// Splits the text into the same pieces as the parser will, or the depth counted here would mean nothing.
class Screener {
public:
    explicit Screener(std::string_view text) : m_rest(text) { m_output.reserve(text.size()); }

    std::optional<std::string> Run() {
        while (!m_rest.empty() && !AtTrailingText()) {
            if (!(m_rest[0] == '<' ? CopyMarkup() : CopyCharacter())) return std::nullopt;
        }
        if (m_depth != 0) return std::nullopt;
        return std::move(m_output);
    }

private:
    // The parser stops at text outside all elements.
    bool AtTrailingText() const { return m_depth == 0 && m_rest[0] != '<' && !IsWhiteSpace(m_rest[0]); }

    bool AtDeclaration() const {
        constexpr std::string_view kStart = "<?xml";
        const std::string_view head = m_rest.substr(0, kStart.size());
        return std::equal(head.begin(), head.end(), kStart.begin(), kStart.end(),
                          [](char actual, char expected) { return LowerCase(actual) == expected; });
    }

    bool CopyMarkup() {
        if (AtDeclaration()) return DropDeclaration();
        if (m_rest.starts_with("<!--")) return CopyBetween("<!--", "-->");
        if (m_rest.starts_with("<![CDATA[")) return CopyBetween("<![CDATA[", "]]>");
        if (m_rest.size() > 1 && BeginsName(m_rest[1])) return CopyStartTag();
        if (m_rest.starts_with("</") && m_depth > 0) --m_depth;
        return CopyBetween("<", ">");
    }

    bool DropDeclaration() {
        const size_t end = m_rest.find('>');
        if (end == std::string_view::npos) return false;
        m_rest.remove_prefix(end + 1);
        m_output += ' ';  // What stood on either side must not join into a reference.
        return true;
    }

    bool CopyStartTag() {
        size_t attributes = 0;
        char quote = 0;
        while (!m_rest.empty() && (quote || m_rest[0] != '>')) {
            const char c = m_rest[0];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=' && ++attributes > kMaxXmlAttributes) {
                return false;
            }
            if (!CopyCharacter()) return false;
        }
        if (m_rest.empty()) return false;
        if (m_output.back() != '/' && ++m_depth > kMaxXmlDepth) return false;
        Copy(1);
        return true;
    }

    bool CopyCharacter() {
        if (m_rest.starts_with("&#")) return CopyReference();
        Copy(1);
        return true;
    }

    // The parser would skip to the next ';' however far away it is, so only sound references pass.
    bool CopyReference() {
        const bool hexadecimal = m_rest.starts_with("&#x");
        const char* end = m_rest.data() + m_rest.size();
        uint32_t character = 0;
        const auto [stop, error] =
            std::from_chars(m_rest.data() + (hexadecimal ? 3 : 2), end, character, hexadecimal ? 16 : 10);
        if (error != std::errc() || stop == end || *stop != ';') return false;
        if (character == 0 || character > kLastCharacter) return false;

        const size_t length = static_cast<size_t>(stop - m_rest.data()) + 1;
        if (character <= kLastAscii) {
            Copy(length);
        } else {
            AppendUtf8(m_output, character);
            m_rest.remove_prefix(length);
        }
        return true;
    }

    bool CopyBetween(std::string_view opening, std::string_view closing) {
        const size_t end = m_rest.find(closing, opening.size());
        if (end == std::string_view::npos) return false;
        Copy(end + closing.size());
        return true;
    }

    void Copy(size_t count) {
        m_output += m_rest.substr(0, count);
        m_rest.remove_prefix(count);
    }

    std::string_view m_rest;
    std::string m_output;
    size_t m_depth = 0;
};

}  // namespace

std::optional<std::string> ScreenXml(std::string_view text) {
    return Screener(WithoutByteOrderMark(text.substr(0, text.find('\0')))).Run();
}

}  // namespace quorvex
