// The three frames of the search exports: start, poll and close.
#pragma once

#include "base/globalcontrol/TimeSpan.h"
#include "export/ExportFrame.h"
#include "module/query/NetSearch.h"

namespace quorvex {

using SearchHandle = std::optional<int32_t>;

// An aligned copy of a caller's record, which is required.
template <PlainRecord Record>
std::optional<Record> Copied(const Record* record) {
    if (!Required(record)) return Failure();
    Record copy;
    std::memcpy(&copy, record, sizeof copy);
    return copy;
}

template <PlainRecord Condition>
int32_t StartSearchCall(int32_t userId, SearchCommand command, const Condition* condition) {
    return DeviceCall(userId, [&](Device& device) {
        return SearchStart(device, command, BytesAt(condition, sizeof *condition));
    });
}

// The same for a condition whose times are checked.
template <PlainRecord Condition>
int32_t StartTimedSearchCall(int32_t userId, SearchCommand command, const Condition* condition) {
    return DeviceCall(userId, [&](Device& device) -> SearchHandle {
        const auto copy = Copied(condition);
        if (!copy || !CheckTimesOf(*copy)) return Failure();
        return SearchStart(device, command, BytesOf(*copy));
    });
}

enum class OldError { Cleared, Kept };

// The error is cleared before the poll, so that the one of a refused record outlasts it.
template <PlainRecord Record>
int32_t PollCall(int32_t handle, SearchKind kind, Record* record, OldError oldError = OldError::Cleared) {
    return LibraryCallKeepingItsError([&]() -> std::optional<int32_t> {
        if (!Required(record)) return Failure();
        if (oldError == OldError::Cleared) SetLastError(ZAFO_ERR_NONE);
        return SearchNext(handle, kind, MutableBytesAt(record, sizeof *record));
    });
}

inline ZAFO_BOOL CloseSearchCall(int32_t handle, SearchKind kind) {
    return LibraryCall([&] { return SearchClose(handle, kind); });
}

}  // namespace quorvex
