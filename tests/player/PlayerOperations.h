// Every player operation that only returns a status, and what each library should see of it.
#pragma once

#include "module/player/IPlayerInterface.h"
#include "support/StandIn.h"

namespace quorvex::test {

struct PlayerOperation {
    PlayerStatus (*run)(IPlayerInterface& player);
    // Null where that kind of player does not support it.
    const char* softCall;  // on port 1
    const char* cardCall;  // on the channel with handle 101
};

std::span<const PlayerOperation> PlayerOperations();

inline std::string FunctionOf(std::string_view call) {
    return std::string(call.substr(0, call.find('(')));
}

// Runs an operation, and checks that it makes just this call, or none and no error for a null one.
void ExpectOnlyCall(const PlayerOperation& operation, IPlayerInterface& player, AnyStandIn& library,
                    const char* call);

}  // namespace quorvex::test
