// Failures are reported by result, with the reason in the calling thread's last error.
#pragma once

#include <quorvex/errors.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>

namespace quorvex {

uint32_t LastError();
void SetLastError(uint32_t code);

// Becomes the failed result of whichever function returns it: false, no value or no object.
// It is deliberately not an integer, where 0 would be a valid handle.
struct Failure {
    template <std::same_as<bool> Bool>
    operator Bool() const {
        return false;
    }
    template <typename T>
    requires(!std::same_as<T, bool>) operator std::optional<T>() const { return std::nullopt; }
    template <typename T>
    operator std::shared_ptr<T>() const {
        return nullptr;
    }
    template <typename T>
    operator std::unique_ptr<T>() const {
        return nullptr;
    }
};

// return Fail(ZAFO_ERR_PARAMETER);
[[nodiscard]] inline Failure Fail(uint32_t code) {
    SetLastError(code);
    return {};
}

// The failures whose rule has them set no error of their own, so that the thread keeps the error it had.
// The export frame checks, in builds with assertions, that every other failing export leaves an error.
enum class NoNewError : uint8_t {
    Unmarked,
    // A stop or close finds the handle being closed by another thread.
    HandleBeingClosed,
    // A player operation that this kind of player does not offer.
    NotOfferedByPlayer,
    // A download's save is stopped when its file is already closed (StopPlayBackSave, StopGetFile).
    DownloadFileClosed,
    // ZAFO_DVR_StartRealStream, which starts nothing.
    RealStreamNotOffered,
    // A remote configuration started with input for a command that takes none.
    InputNotTaken,
};

// return FailWithoutNewError(NoNewError::HandleBeingClosed);
[[nodiscard]] Failure FailWithoutNewError(NoNewError reason);
// The mark of the calling thread's last failure, replaced by `mark`.
NoNewError ExchangeNoNewError(NoNewError mark);

// Keeps the reason for a failure across clean-up that sets errors of its own.
class LastErrorKeeper {
public:
    LastErrorKeeper() = default;
    LastErrorKeeper(const LastErrorKeeper&) = delete;
    LastErrorKeeper& operator=(const LastErrorKeeper&) = delete;
    ~LastErrorKeeper() { SetLastError(m_code); }

private:
    uint32_t m_code = LastError();
};

}  // namespace quorvex
