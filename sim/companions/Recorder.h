// The inside of a stand-in: its exports report each call here and learn what to answer.
#pragma once

#include <optional>
#include <sstream>
#include <type_traits>

#include "companions/Control.h"

#if defined(_WIN32)
#define STAND_IN_API extern "C" __declspec(dllexport)
#define STAND_IN_CALL __stdcall
#else
#define STAND_IN_API extern "C" __attribute__((visibility("default")))
#define STAND_IN_CALL
#endif

namespace quorvex::sim {

inline Block BlockAt(const void* data, size_t size) {
    const auto* first = static_cast<const uint8_t*>(data);
    return data ? Block(first, first + size) : Block();
}

// For a pointer whose value matters, such as a window.
inline uintptr_t Address(const void* pointer) {
    return reinterpret_cast<uintptr_t>(pointer);
}

// Logs a call and returns the answer that a test has set for it.
std::optional<int64_t> RecordCall(CompanionCall call);

// What a test has set for one of a function's outputs.
int64_t OutputOf(const char* function, int64_t usual, size_t index = 0);

template <typename T>
void Describe(std::ostream& text, Block& data, const T& argument) {
    if constexpr (std::is_same_v<T, Block>) {
        text << '[' << argument.size() << ']';
        data = argument;
    } else if constexpr (std::is_same_v<T, const char*>) {
        text << (argument ? argument : "null");
    } else if constexpr (std::is_pointer_v<T>) {
        text << (argument ? "set" : "null");
    } else {
        text << argument;
    }
}

// return Record(__func__, kSuccess, port, mode);
template <typename Result, typename... Arguments>
Result Record(const char* function, Result usual, const Arguments&... arguments) {
    std::ostringstream text;
    Block data;
    [[maybe_unused]] const char* separator = "";
    text << function << '(';
    ((text << separator, Describe(text, data, arguments), separator = ", "), ...);
    text << ')';
    const auto answer = RecordCall({function, text.str(), std::move(data)});
    return answer ? static_cast<Result>(*answer) : usual;
}

}  // namespace quorvex::sim
