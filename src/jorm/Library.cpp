#include "jorm/Library.h"

namespace quorvex {

Library& Library::operator=(Library&& other) noexcept {
    if (this != &other) {
        Free();
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

void Library::Free() {
    if (m_handle) JORM_FreeLibrary(std::exchange(m_handle, nullptr));
}

}  // namespace quorvex
