// Shared libraries loaded at run time.
#pragma once

#include <string>
#include <utility>

#include "jorm/Types.h"

namespace quorvex {

// Supplied by each platform. Names are given in their Windows form: "dir/X.dll" is "dir/libX.so" elsewhere.
JORM_HANDLE JORM_LoadLibrary(const std::string& path);
bool JORM_FreeLibrary(JORM_HANDLE library);
void* JORM_GetProcAddress(JORM_HANDLE library, const char* name);

// Owns a loaded library.
class Library {
public:
    Library() = default;
    explicit Library(const std::string& path) : m_handle(JORM_LoadLibrary(path)) {}
    Library(Library&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Library& operator=(Library&& other) noexcept;
    ~Library() { Free(); }

    bool IsLoaded() const { return m_handle != nullptr; }
    explicit operator bool() const { return IsLoaded(); }
    JORM_HANDLE Get() const { return m_handle; }

    // Null when it is missing: library.Symbol<int (*)(int)>("Name").
    template <typename Pointer>
    Pointer Symbol(const char* name) const {
        return reinterpret_cast<Pointer>(JORM_GetProcAddress(m_handle, name));
    }

    // Looks a symbol up into a pointer of its type.
    template <typename Pointer>
    bool Resolve(const char* name, Pointer& target) const {
        target = Symbol<Pointer>(name);
        return target != nullptr;
    }

    void Free();

private:
    JORM_HANDLE m_handle = nullptr;
};

}  // namespace quorvex
