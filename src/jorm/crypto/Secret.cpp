#include "jorm/crypto/Secret.h"

#include <algorithm>
#include <utility>

#include "jorm/crypto/Wipe.h"

namespace quorvex {

Secret::Secret(size_t size) : m_bytes(size ? std::make_unique<uint8_t[]>(size) : nullptr), m_size(size) {}

Secret::Secret(Bytes bytes) : Secret(bytes.size()) {
    CopyBytes(Mutable(), bytes);
}

Secret::Secret(Secret&& other) noexcept
    : m_bytes(std::move(other.m_bytes)), m_size(std::exchange(other.m_size, 0)) {}

Secret& Secret::operator=(Secret other) noexcept {
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_size, other.m_size);
    return *this;
}

void Secret::Clear() {
    Wipe(Mutable());
    m_bytes.reset();
    m_size = 0;
}

bool Secret::operator==(const Secret& other) const {
    return std::ranges::equal(View(), other.View());
}

}  // namespace quorvex
