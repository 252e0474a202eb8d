// The frame around every exported function: the checks that come first, the guard that keeps
// exceptions out of the caller's C code, and the last error of a success. In builds with assertions it
// also checks that a failure left an error, unless the failure is one of `NoNewError` (LastError.h).
//
// The body's result picks the C result:
//   void              ZAFO_TRUE
//   bool              ZAFO_TRUE or ZAFO_FALSE
//   std::optional<T>  the value; on failure -1, 0xFFFFFFFF for an unsigned T, NULL for a pointer
// A body that mixes `return Fail(...)` with other results names its type: `[&]() -> bool {...}`.
#pragma once

#include <quorvex/types.h>

#include <cstring>
#include <optional>
#include <source_location>
#include <type_traits>

#include "base/error/LastError.h"
#include "base/usercontrol/Device.h"

namespace quorvex {

// Defined with the library's state and the user table. Repeated here to keep this header light.
bool CheckInit();
bool CheckUserIndex(int32_t userId);

namespace frame {

// Logs the exception being handled and sets ZAFO_ERR_OUT_OF_RESOURCES for a lack of memory, else
// ZAFO_ERR_INTERNAL.
void ReportException() noexcept;

#ifdef NDEBUG
inline constexpr bool kCheckFailures = false;
#else
inline constexpr bool kCheckFailures = true;
#endif

// Aborts, naming the export, when a failure left no error and is none that may.
class FailureCheck {
public:
    explicit FailureCheck(std::source_location where);
    ~FailureCheck();
    FailureCheck(const FailureCheck&) = delete;
    FailureCheck& operator=(const FailureCheck&) = delete;

    void Failed() const;

private:
    std::source_location m_where;
    NoNewError m_outer;
};

template <std::same_as<bool> Bool>
ZAFO_BOOL ToC(Bool succeeded) {
    return succeeded ? ZAFO_TRUE : ZAFO_FALSE;
}

template <typename T>
T ToC(const std::optional<T>& result) {
    if constexpr (std::is_pointer_v<T>) {
        return result.value_or(nullptr);
    } else {
        return result.value_or(static_cast<T>(ZAFO_INVALID_HANDLE));
    }
}

// A body without a result can't fail.
template <typename Body, typename... Arguments>
auto Invoke(Body& body, Arguments&... arguments) {
    if constexpr (std::is_void_v<decltype(body(arguments...))>) {
        body(arguments...);
        return true;
    } else {
        return body(arguments...);
    }
}

// A device call's body may take the device that the check found: [&](Device& device) {...}.
template <typename Body>
auto InvokeOn(Body& body, Device& device) {
    if constexpr (std::is_invocable_v<Body&, Device&>) {
        return Invoke(body, device);
    } else {
        return Invoke(body);
    }
}

template <typename Body>
using DeviceResult = decltype(InvokeOn(std::declval<Body&>(), std::declval<Device&>()));

template <typename Body>
auto Guarded(Body&& body) -> decltype(Invoke(body)) {
    try {
        return Invoke(body);
    } catch (...) {
        ReportException();
        return Failure();
    }
}

// The last error of a success: cleared, the one the thread had before the call, or the body's.
enum class OnSuccess { Cleared, PriorErrorKept, BodysErrorKept };

template <OnSuccess onSuccess = OnSuccess::Cleared, typename Body>
auto Run(Body&& body, [[maybe_unused]] std::source_location where) {
    [[maybe_unused]] uint32_t prior = 0;
    if constexpr (onSuccess == OnSuccess::PriorErrorKept) prior = LastError();
    std::optional<FailureCheck> check;
    if constexpr (kCheckFailures) check.emplace(where);
    auto result = Guarded(body);
    if (!result) {
        if constexpr (kCheckFailures) check->Failed();
    } else if constexpr (onSuccess == OnSuccess::Cleared) {
        SetLastError(ZAFO_ERR_NONE);
    } else if constexpr (onSuccess == OnSuccess::PriorErrorKept) {
        SetLastError(prior);
    }
    return result;
}

template <typename Body>
auto AfterInitCheck(Body& body) {
    return [&body]() -> decltype(Invoke(body)) {
        if (!CheckInit()) return Failure();
        return Invoke(body);
    };
}

// The device is held until the body returns, whatever another thread logs out meanwhile.
template <typename Body>
auto AfterUserCheck(int32_t userId, Body& body) {
    return [userId, &body]() -> DeviceResult<Body> {
        if (!CheckInit()) return Failure();
        std::optional<Device> device = Device::Find(userId);
        if (!device) return Failure();
        return InvokeOn(body, *device);
    };
}

template <OnSuccess onSuccess, typename Body>
auto LibraryExport(Body& body, std::source_location where) {
    return ToC(Run<onSuccess>(AfterInitCheck(body), where));
}

template <OnSuccess onSuccess, typename Body>
auto DeviceExport(int32_t userId, Body& body, std::source_location where) {
    return ToC(Run<onSuccess>(AfterUserCheck(userId, body), where));
}

}  // namespace frame

// An export that needs the library initialised.
template <typename Body>
auto LibraryCall(Body&& body, std::source_location where = std::source_location::current()) {
    return frame::LibraryExport<frame::OnSuccess::Cleared>(body, where);
}

// An export that also needs a logged-in user: body() or body(device).
template <typename Body>
auto DeviceCall(int32_t userId, Body&& body, std::source_location where = std::source_location::current()) {
    return frame::DeviceExport<frame::OnSuccess::Cleared>(userId, body, where);
}

// An export on a handle of a CBaseModule: body(session).
template <typename Engine, typename Body>
auto SessionCall(int32_t handle, Body&& body, std::source_location where = std::source_location::current()) {
    return LibraryCall([&] { return Engine::With(handle, body); }, where);
}

// An export that works before ZAFO_DVR_Init.
template <typename Body>
auto UncheckedCall(Body&& body, std::source_location where = std::source_location::current()) {
    return frame::ToC(frame::Run(body, where));
}

// For an export with a failure value of its own. The body returns a std::optional.
template <typename T, typename Body>
auto LibraryCallOr(T failed, Body&& body, std::source_location where = std::source_location::current()) {
    return frame::Run(frame::AfterInitCheck(body), where).value_or(failed);
}

template <typename T, typename Body>
auto DeviceCallOr(T failed, int32_t userId, Body&& body,
                  std::source_location where = std::source_location::current()) {
    return frame::Run(frame::AfterUserCheck(userId, body), where).value_or(failed);
}

// For the exports whose success leaves the last error that the thread had before the call, although the
// device's answer set it: the caller's error outlasts them.
template <typename Body>
auto LibraryCallKeepingPriorError(Body&& body, std::source_location where = std::source_location::current()) {
    return frame::LibraryExport<frame::OnSuccess::PriorErrorKept>(body, where);
}

template <typename Body>
auto DeviceCallKeepingPriorError(int32_t userId, Body&& body,
                                 std::source_location where = std::source_location::current()) {
    return frame::DeviceExport<frame::OnSuccess::PriorErrorKept>(userId, body, where);
}

// For the exports whose success reports what their own steps left: the device's answer, or an error
// that a step set and the call went on past (each use says which).
template <typename Body>
auto LibraryCallKeepingItsError(Body&& body, std::source_location where = std::source_location::current()) {
    return frame::LibraryExport<frame::OnSuccess::BodysErrorKept>(body, where);
}

template <typename Body>
auto DeviceCallKeepingItsError(int32_t userId, Body&& body,
                               std::source_location where = std::source_location::current()) {
    return frame::DeviceExport<frame::OnSuccess::BodysErrorKept>(userId, body, where);
}

// For an export that checks its arguments before the user, inside LibraryCall:
// `Required(in) && WithDevice(lUserID, [&](Device& device) {...})`.
template <typename Body>
auto WithDevice(int32_t userId, Body&& body) -> decltype(body(std::declval<Device&>())) {
    std::optional<Device> device = Device::Find(userId);
    if (!device) return Failure();
    return body(*device);
}

// The check of the pointers that an export can't do without: `Required(in, out) && Work(*in, *out)`.
template <typename... Pointers>
bool Required(Pointers*... pointers) {
    if ((... && (pointers != nullptr))) return true;
    return Fail(ZAFO_ERR_PARAMETER);
}

// Stores a value through the caller's pointer, which is required and may be unaligned.
template <typename T>
bool Answer(T* target, const std::type_identity_t<T>& value) {
    if (!Required(target)) return false;
    std::memcpy(target, &value, sizeof value);
    return true;
}

}  // namespace quorvex
