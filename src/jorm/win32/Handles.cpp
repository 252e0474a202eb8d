#include "jorm/win32/Handles.h"

#include <mutex>
#include <unordered_map>

namespace quorvex::os {
namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<intptr_t, HandleState> states;
};

Table& GetTable() {
    static auto* table = new Table;
    return *table;
}

template <typename Value>
void Remember(intptr_t handle, Value HandleState::*member, Value value) {
    Table& table = GetTable();
    const std::lock_guard lock(table.mutex);
    table.states[handle].*member = std::move(value);
}

}  // namespace

HandleState StateOf(intptr_t handle) {
    Table& table = GetTable();
    const std::lock_guard lock(table.mutex);
    const auto found = table.states.find(handle);
    return found == table.states.end() ? HandleState{} : found->second;
}

void RememberSocket(JORM_SOCKET socket, std::shared_ptr<WinsockUse> winsock) {
    Forget(socket);
    Remember(socket, &HandleState::winsock, std::move(winsock));
}

void RememberNonBlocking(JORM_SOCKET socket, bool nonBlocking) {
    Remember(socket, &HandleState::nonBlocking, nonBlocking);
}

void RememberShutDown(JORM_SOCKET socket, ShutDownSide side) {
    if (side != ShutDownSide::Send) Remember(socket, &HandleState::receiveShutDown, true);
    if (side != ShutDownSide::Receive) Remember(socket, &HandleState::sendShutDown, true);
}

void RememberPort(intptr_t handle, std::weak_ptr<IoPort> port) {
    Remember(handle, &HandleState::port, std::move(port));
}

HandleState Forget(intptr_t handle) {
    Table& table = GetTable();
    const std::lock_guard lock(table.mutex);
    auto node = table.states.extract(handle);
    return node ? std::move(node.mapped()) : HandleState{};
}

}  // namespace quorvex::os
