// The commands of remote configuration: what each takes, and who reads its frames.
#pragma once

#include "module/longcfg/ResultHandlers.h"

namespace quorvex {

// What a command accepts as the caller's input.
enum class RemoteInput {
    None,
    Ignored,
    Exactly,  // the condition's size
    AtLeast,  // surplus bytes are passed over
    Words,
};

enum class RemoteKind {
    Plain,
    List,        // its results go through the ring
    Pushable,    // a push-mode device opens the link itself
    DataStream,  // the caller sends on the link
    Upload,      // its converted condition ends with the path of a file to send
};

struct RemoteCommand {
    uint32_t command;
    uint32_t deviceCommand;
    RemoteKind kind;
    ResultHandlerFunction* handler;
    RemoteInput input;
    Converter condition{};
    Converter result{};
};

std::span<const RemoteCommand> AllRemoteCommands();
// An unknown command is a parameter error.
const RemoteCommand* FindRemoteCommand(uint32_t command);

// The body of the start request.
std::optional<Buffer> ConvertRemoteInput(const RemoteCommand& command, const void* input, uint32_t length);

// Hands a packet of the link to the command's handler, and returns whether the exchange goes on.
bool LongCfgDispatch(const RemoteCommand& command, ResultSink& sink, Bytes packet);

}  // namespace quorvex
