// A password, or a key or digest made from one. Its bytes live in one place of their own, which is wiped when
// the secret is cleared, replaced or destroyed; pass it by reference, since a copy is one more place.
#pragma once

#include <memory>
#include <string_view>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

class Secret {
public:
    Secret() = default;
    // Zeros, to be filled through Mutable().
    explicit Secret(size_t size);
    explicit Secret(Bytes bytes);
    explicit Secret(std::string_view text) : Secret(BytesOfText(text)) {}
    Secret(const Secret& other) : Secret(other.View()) {}
    Secret(Secret&& other) noexcept;
    // What it held before is wiped.
    Secret& operator=(Secret other) noexcept;
    ~Secret() { Clear(); }

    void Clear();

    size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    Bytes View() const { return {m_bytes.get(), m_size}; }
    MutableBytes Mutable() { return {m_bytes.get(), m_size}; }
    std::string_view Text() const { return TextOf(View()); }

    bool operator==(const Secret& other) const;

private:
    std::unique_ptr<uint8_t[]> m_bytes;
    size_t m_size = 0;
};

}  // namespace quorvex
