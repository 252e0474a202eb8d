#pragma once

#include <memory>
#include <string_view>

#include "jorm/Library.h"

namespace quorvex {

// A library handle and a name. Copies share the library, and the last of them to let go unloads it.
class JORM_LibraryObj {
public:
    JORM_LibraryObj() = default;
    // Keeps the name's first word, and loads nothing.
    explicit JORM_LibraryObj(std::string_view name);
    explicit JORM_LibraryObj(const char* name) : JORM_LibraryObj(std::string_view(name ? name : "")) {}
    // Takes the handle over.
    explicit JORM_LibraryObj(JORM_HANDLE library) : m_library(library, JORM_FreeLibrary) {}

    const std::string& GetName() const { return m_name; }
    JORM_HANDLE GetHandle() const { return m_library.get(); }
    void* GetSymbol(const char* name) const { return JORM_GetProcAddress(GetHandle(), name); }
    void Free() { m_library.reset(); }

private:
    std::shared_ptr<void> m_library;
    std::string m_name;
};

}  // namespace quorvex
