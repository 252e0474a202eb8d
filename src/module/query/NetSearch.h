// Searches: one request on a link of their own, answered by frames of records that the application polls for.
#pragma once

#include "base/session/PushStart.h"
#include "module/query/SearchTable.h"

namespace quorvex {

class Device;

// The condition is the record that the command's row converts.
std::optional<int32_t> SearchStart(const Device& device, SearchCommand command, Bytes condition);
// For a search whose user is checked after its condition.
std::optional<int32_t> SearchStart(int32_t userId, SearchCommand command, Bytes condition);

// Of the two forms of a search, the one that the device knows.
SearchCommand SearchCommandFor(const Device& device, SearchCommand older, SearchCommand fromVersion30);

// A ZAFO_FIND_ value.
std::optional<int32_t> SearchNext(int32_t handle, SearchKind kind, MutableBytes record);

bool SearchClose(int32_t handle, SearchKind kind);

// Gives a push-mode search the link that its device opened. SearchKindOfDeviceLink tells the kind.
bool Start3GSearch(int32_t userId, int32_t handle, SearchKind kind, Socket& socket, const AcceptLink& accept);

}  // namespace quorvex
