// Waiting for several sockets at once.
#pragma once

#include <vector>

#include "jorm/Time.h"

namespace quorvex {

using SocketSet = std::vector<JORM_SOCKET>;

// Leaves only the ready sockets in the sets, each of which may be null, and returns how many those are:
// 0 after the time-out (null: none), -1 on failure.
int JORM_Select(SocketSet* read, SocketSet* write, SocketSet* error, const JORM_TIMEVAL_T* timeout);
// Also lowers the time-out by the time spent: seconds and microseconds each by itself, down to 0.
int JORM_SelectEx(SocketSet* read, SocketSet* write, SocketSet* error, JORM_TIMEVAL_T* timeout);
bool JORM_FdIsSet(JORM_SOCKET socket, const SocketSet& set);

}  // namespace quorvex
