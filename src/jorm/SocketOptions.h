#pragma once

#include "jorm/Address.h"

namespace quorvex {

bool JORM_SetReuseAddr(JORM_SOCKET socket, bool reuse);
bool JORM_SetNoDelay(JORM_SOCKET socket, bool noDelay);
bool JORM_SetBroadCast(JORM_SOCKET socket);

// A value of 0 leaves that side as it is.
bool JORM_SetTimeOut(JORM_SOCKET socket, uint32_t sendMs, uint32_t receiveMs);
bool JORM_SetBuffSize(JORM_SOCKET socket, int sendSize, int receiveSize);
// Either may be null. Linux reports twice what was set.
bool JORM_GetBuffSize(JORM_SOCKET socket, int* sendSize, int* receiveSize);

// With 0 seconds, closing resets the connection and drops what is not yet sent.
bool JORM_LingerOn(JORM_SOCKET socket, uint16_t seconds);
bool JORM_LingerOff(JORM_SOCKET socket);

bool JORM_SetTTL(JORM_SOCKET socket, int value);
std::optional<int> JORM_GetTTL(JORM_SOCKET socket);
bool JORM_SetHopLimit(JORM_SOCKET socket, int value);
std::optional<int> JORM_GetHopLimit(JORM_SOCKET socket);
bool JORM_SetTOS(JORM_SOCKET socket, int value);
std::optional<int> JORM_GetTOS(JORM_SOCKET socket);
bool JORM_SetMultiCastTTL(JORM_SOCKET socket, int value);
bool JORM_SetMultiCastHops(JORM_SOCKET socket, int value);

// IPv6 ignores the local address, and takes the group's flowInfo as the interface index (0: any).
bool JORM_JoinMultiCastGroup(JORM_SOCKET socket, const JORM_ADDR_T& local, const JORM_ADDR_T& group);
bool JORM_LeaveMultiCastGroup(JORM_SOCKET socket, const JORM_ADDR_T& local, const JORM_ADDR_T& group);

}  // namespace quorvex
