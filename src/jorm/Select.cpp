#include "jorm/Select.h"

#include <algorithm>

#include "jorm/Platform.h"

namespace quorvex {
namespace {

using os::PollEntry;

void AddEntries(const SocketSet* set, PollEntry wanted, std::vector<PollEntry>& entries) {
    if (!set) return;
    for (const JORM_SOCKET socket : *set) {
        wanted.socket = socket;
        entries.push_back(wanted);
    }
}

// Consumes the set's own entries from the front of the results.
int KeepReady(SocketSet* set, std::span<const PollEntry>& results) {
    if (!set) return 0;
    const auto own = results.first(set->size());
    results = results.subspan(own.size());
    set->clear();
    for (const PollEntry& entry : own) {
        if (entry.failed || (entry.wantRead && entry.readable) || (entry.wantWrite && entry.writable)) {
            set->push_back(entry.socket);
        }
    }
    return static_cast<int>(set->size());
}

uint32_t TimeoutMs(const JORM_TIMEVAL_T* timeout) {
    if (!timeout) return kWaitForever;
    const int64_t roundedUp = (JORM_TimevalToUs(*timeout).value_or(0) + kMicrosPerMs - 1) / kMicrosPerMs;
    return static_cast<uint32_t>(std::clamp<int64_t>(roundedUp, 0, kWaitForever - 1));
}

}  // namespace

int JORM_Select(SocketSet* read, SocketSet* write, SocketSet* error, const JORM_TIMEVAL_T* timeout) {
    std::vector<PollEntry> entries;
    AddEntries(read, {.wantRead = true}, entries);
    AddEntries(write, {.wantWrite = true}, entries);
    AddEntries(error, {}, entries);
    if (!os::Poll(entries, TimeoutMs(timeout))) return -1;

    std::span<const PollEntry> results(entries);
    int ready = 0;
    for (SocketSet* set : {read, write, error}) {
        ready += KeepReady(set, results);
    }
    return ready;
}

int JORM_SelectEx(SocketSet* read, SocketSet* write, SocketSet* error, JORM_TIMEVAL_T* timeout) {
    const uint32_t before = TickCount();
    const int ready = JORM_Select(read, write, error, timeout);
    if (timeout) {
        const JORM_TIMEVAL_T spent = JORM_MsToTimeval(TickCount() - before);
        timeout->seconds = std::max(timeout->seconds, spent.seconds) - spent.seconds;
        timeout->microseconds = std::max(timeout->microseconds, spent.microseconds) - spent.microseconds;
    }
    return ready;
}

bool JORM_FdIsSet(JORM_SOCKET socket, const SocketSet& set) {
    return std::find(set.begin(), set.end(), socket) != set.end();
}

}  // namespace quorvex
