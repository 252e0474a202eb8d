/*
 * Waits for sockets to become ready by turning portable entries into poll's own and copying the
 * events back. Poll keeps waiting through signals until something is ready or the timeout has
 * passed, while PollOnce makes one system call and reports a signal as success with nothing ready.
 * A descriptor that is not open fails the whole wait with EBADF. The wakers are event counters
 * that can stand in such a wait, so that another thread can end it.
 */
#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <climits>

#include "jorm/Platform.h"
#include "jorm/Wait.h"
#include "jorm/posix/PlainCalls.h"
#include "jorm/posix/Posix.h"

namespace quorvex::os {
namespace {

// A socket and a waker: the wait that every transfer makes must not allocate.
constexpr size_t kUsualEntries = 2;

// A timeout above INT_MAX is cut to it: 3000000000 cast straight to int would be negative, which
// poll takes as no limit.
int PollLimit(uint32_t timeoutMs) {
    return timeoutMs == kWaitForever ? -1 : static_cast<int>(std::min<uint32_t>(timeoutMs, INT_MAX));
}

// False on failure; a signal leaves no event set.
bool PollDescriptorsOnce(std::span<pollfd> descriptors, uint32_t timeoutMs) {
    if (PlainPoll(descriptors.data(), descriptors.size(), PollLimit(timeoutMs)) >= 0) return true;
    if (errno != EINTR) return false;
    // The caller reads revents after this success, so an interrupted poll has to leave none set.
    for (pollfd& descriptor : descriptors) {
        descriptor.revents = 0;
    }
    return true;
}

bool PollDescriptors(std::span<pollfd> descriptors, uint32_t timeoutMs) {
    const Deadline deadline(timeoutMs);
    // The whole time is left for the first poll; the clock is read again only after a signal or a poll that
    // woke early.
    for (uint32_t left = timeoutMs;; left = deadline.RemainingMs()) {
        const int ready = PlainPoll(descriptors.data(), descriptors.size(), PollLimit(left));
        // A zero before the deadline, as after a timeout that PollLimit cut short, goes round
        // again with the time left.
        if (ready > 0 || (ready == 0 && deadline.Expired())) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool NotOpen() {
    errno = EBADF;
    return false;
}

template <typename Wait>
bool PollEntries(std::span<PollEntry> entries, Wait wait) {
    pollfd usual[kUsualEntries];
    // Stays empty, and so allocates nothing, for up to two entries.
    std::vector<pollfd> many(entries.size() > kUsualEntries ? entries.size() : 0);
    const std::span<pollfd> descriptors(many.empty() ? usual : many.data(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // poll would skip it, and wait for nothing.
        if (entries[i].socket < 0) return NotOpen();
        const int events = (entries[i].wantRead ? POLLIN : 0) | (entries[i].wantWrite ? POLLOUT : 0);
        descriptors[i] = {Descriptor(entries[i].socket), static_cast<short>(events), 0};
    }
    if (!wait(descriptors)) return false;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int events = descriptors[i].revents;
        if (events & POLLNVAL) return NotOpen();
        entries[i].readable = events & POLLIN;
        entries[i].writable = events & POLLOUT;
        // poll reports these two even where neither reading nor writing was asked for.
        entries[i].failed = events & (POLLERR | POLLHUP);
    }
    return true;
}

// The usual wait, for one socket: no loops over entries.
bool PollOne(PollEntry& entry, uint32_t timeoutMs) {
    if (entry.socket < 0) return NotOpen();
    const short events = static_cast<short>((entry.wantRead ? POLLIN : 0) | (entry.wantWrite ? POLLOUT : 0));
    pollfd descriptor{Descriptor(entry.socket), events, 0};
    if (PlainPoll(&descriptor, 1, PollLimit(timeoutMs)) < 0) {
        if (errno != EINTR) return false;
        descriptor.revents = 0;
    }
    const int seen = descriptor.revents;
    if (seen & POLLNVAL) return NotOpen();
    entry.readable = seen & POLLIN;
    entry.writable = seen & POLLOUT;
    entry.failed = seen & (POLLERR | POLLHUP);
    return true;
}

}  // namespace

bool Poll(std::span<PollEntry> entries, uint32_t timeoutMs) {
    return PollEntries(
        entries, [&](std::span<pollfd> descriptors) { return PollDescriptors(descriptors, timeoutMs); });
}

bool PollOnce(std::span<PollEntry> entries, uint32_t timeoutMs) {
    if (entries.size() == 1) return PollOne(entries[0], timeoutMs);
    return PollEntries(
        entries, [&](std::span<pollfd> descriptors) { return PollDescriptorsOnce(descriptors, timeoutMs); });
}

JORM_SOCKET OpenWaker() {
    return eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

void SignalWaker(JORM_SOCKET waker) {
    eventfd_write(Descriptor(waker), 1);
}

// One read takes the whole count, so three signals need one clear. With no signal pending it
// returns at once, because OpenWaker makes the counter non-blocking.
void ClearWaker(JORM_SOCKET waker) {
    eventfd_t count = 0;
    eventfd_read(Descriptor(waker), &count);
}

}  // namespace quorvex::os
