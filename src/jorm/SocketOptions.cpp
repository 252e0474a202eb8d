/*
 * Maps typed calls onto single integer socket options, read and written through the os layer, and
 * keeps no state of its own. Calls that handle a send and a receive side go through helpers that
 * count a side left out, by 0 or null, as a success. Joining and leaving a multicast group share
 * one path, which checks the group's family first.
 */
#include "jorm/SocketOptions.h"

#include <algorithm>

#include "jorm/Platform.h"

namespace quorvex {
namespace {

using os::SocketOption;

bool SetUnlessZero(JORM_SOCKET socket, SocketOption option, int64_t value) {
    // The clamp keeps a large unsigned time-out from turning negative in the cast: 4294967295 ms
    // becomes 2147483647, not -1. Negative sizes pass through unchanged.
    return value == 0 || os::SetOption(socket, option, static_cast<int>(std::min<int64_t>(value, INT32_MAX)));
}

bool GetIfWanted(JORM_SOCKET socket, SocketOption option, int* target) {
    if (!target) return true;
    const std::optional<int> value = os::GetOption(socket, option);
    // A failed read leaves the caller's variable as it was.
    if (value) *target = *value;
    return value.has_value();
}

bool SetMembership(JORM_SOCKET socket, const JORM_ADDR_T& local, const JORM_ADDR_T& group, bool member) {
    // Only the group's family is checked; any other family gives false without a system call.
    return (group.family == kFamilyIPv4 || group.family == kFamilyIPv6) &&
           os::SetMembership(socket, local, group, member);
}

}  // namespace

bool JORM_SetReuseAddr(JORM_SOCKET socket, bool reuse) {
    return os::SetOption(socket, SocketOption::ReuseAddress, reuse);
}

bool JORM_SetNoDelay(JORM_SOCKET socket, bool noDelay) {
    return os::SetOption(socket, SocketOption::NoDelay, noDelay);
}

bool JORM_SetBroadCast(JORM_SOCKET socket) {
    return os::SetOption(socket, SocketOption::Broadcast, true);
}

bool JORM_SetTimeOut(JORM_SOCKET socket, uint32_t sendMs, uint32_t receiveMs) {
    // The receive result is kept rather than returned at once, so a failure there still lets the
    // send side be set. True means that neither side failed.
    const bool receiveSet = SetUnlessZero(socket, SocketOption::ReceiveTimeoutMs, receiveMs);
    return SetUnlessZero(socket, SocketOption::SendTimeoutMs, sendMs) && receiveSet;
}

bool JORM_SetBuffSize(JORM_SOCKET socket, int sendSize, int receiveSize) {
    const bool receiveSet = SetUnlessZero(socket, SocketOption::ReceiveBuffer, receiveSize);
    return SetUnlessZero(socket, SocketOption::SendBuffer, sendSize) && receiveSet;
}

bool JORM_GetBuffSize(JORM_SOCKET socket, int* sendSize, int* receiveSize) {
    // Here a failed receive read does stop the send read. If only the second read fails,
    // receiveSize has already been written although the result is false.
    return GetIfWanted(socket, SocketOption::ReceiveBuffer, receiveSize) &&
           GetIfWanted(socket, SocketOption::SendBuffer, sendSize);
}

bool JORM_LingerOn(JORM_SOCKET socket, uint16_t seconds) {
    return os::SetOption(socket, SocketOption::LingerSeconds, seconds);
}

bool JORM_LingerOff(JORM_SOCKET socket) {
    // JORM_LingerOn can pass only 0 to 65535, so -1 is free to mean off in the same integer
    // option.
    return os::SetOption(socket, SocketOption::LingerSeconds, -1);
}

bool JORM_SetTTL(JORM_SOCKET socket, int value) {
    return os::SetOption(socket, SocketOption::Ttl, value);
}

std::optional<int> JORM_GetTTL(JORM_SOCKET socket) {
    return os::GetOption(socket, SocketOption::Ttl);
}

bool JORM_SetHopLimit(JORM_SOCKET socket, int value) {
    return os::SetOption(socket, SocketOption::HopLimit, value);
}

std::optional<int> JORM_GetHopLimit(JORM_SOCKET socket) {
    return os::GetOption(socket, SocketOption::HopLimit);
}

bool JORM_SetTOS(JORM_SOCKET socket, int value) {
    return os::SetOption(socket, SocketOption::TypeOfService, value);
}

std::optional<int> JORM_GetTOS(JORM_SOCKET socket) {
    return os::GetOption(socket, SocketOption::TypeOfService);
}

bool JORM_SetMultiCastTTL(JORM_SOCKET socket, int value) {
    return os::SetOption(socket, SocketOption::MulticastTtl, value);
}

bool JORM_SetMultiCastHops(JORM_SOCKET socket, int value) {
    return os::SetOption(socket, SocketOption::MulticastHops, value);
}

bool JORM_JoinMultiCastGroup(JORM_SOCKET socket, const JORM_ADDR_T& local, const JORM_ADDR_T& group) {
    return SetMembership(socket, local, group, true);
}

bool JORM_LeaveMultiCastGroup(JORM_SOCKET socket, const JORM_ADDR_T& local, const JORM_ADDR_T& group) {
    return SetMembership(socket, local, group, false);
}

}  // namespace quorvex
