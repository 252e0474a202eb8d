// The base of a companion library's table of functions, with one line for each:
//     Function<int32_t, int32_t> Stop = Find("Vistel_Stop");  // null when the library lacks it
#pragma once

#include <quorvex/types.h>

#include "base/error/LastError.h"
#include "base/globalcontrol/CompanionLibrary.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

class FunctionTable {
public:
    template <typename Result, typename... Arguments>
    using Function = Result(ZAFO_CALL*)(Arguments...);

    explicit FunctionTable(const Library& library) : m_module(library.Get()) {}

protected:
    struct Symbol {
        void* address;

        template <typename Pointer>
        operator Pointer*() const {
            return reinterpret_cast<Pointer*>(address);
        }
    };

    Symbol Find(const char* name) const { return {JORM_GetProcAddress(m_module, name)}; }

private:
    JORM_HANDLE m_module;
};

// For a library with a start-up of its own: `absent` is the error unless the start-up sets another.
template <typename Table>
CompanionHold<Table> LoadOrFail(uint32_t absent) {
    const uint32_t before = LastError();
    SetLastError(absent);
    auto library = CompanionLibrary<Table>::Acquire();
    if (library) SetLastError(before);
    return library;
}

// For a table's Counted: "CQosOperate" and "QosLib" give lines about CQosOperate::LoadQosLib.
void LogHoldChange(const char* wrapper, const char* library, size_t before, size_t after);

// The companion libraries count in 32 bits.
inline uint32_t SizeOf(Bytes bytes) {
    return static_cast<uint32_t>(bytes.size());
}

// For the log.
template <typename Pointer>
uintptr_t AddressOf(Pointer* pointer) {
    return reinterpret_cast<uintptr_t>(pointer);
}

}  // namespace quorvex
