// What a test sees of any stand-in. Each one adds its own controls in <Name>/Control.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvex::sim {

using Block = std::vector<uint8_t>;

struct CompanionCall {
    std::string function;
    // With the arguments, as in "Vistel_OpenStream(0, [40], 2097152)". Integers and handles are
    // decimal, a block shows its size, any other pointer is "set" or "null", and outputs are left out.
    std::string text;
    Block data;  // the block among the arguments
};

class CallScript {
public:
    static constexpr int kAlways = -1;

    virtual std::vector<CompanionCall> Calls() = 0;
    virtual std::vector<CompanionCall> TakeCalls() = 0;
    // False when the function has still been called less often after a generous while.
    virtual bool WaitForCalls(const std::string& function, size_t count) = 0;

    // Makes a function return this. A call that fails this way has no effect.
    virtual void Answer(const std::string& function, int64_t result, int times = kAlways) = 0;
    // Makes a function write these values to its integer outputs.
    virtual void Output(const std::string& function, const std::vector<int64_t>& values) = 0;
    virtual void Reset() = 0;

protected:
    ~CallScript() = default;
};

// Every stand-in exports the first; one with controls of its own also exports the second.
using GetCallScript = CallScript* (*)();
using GetControl = void* (*)();
inline constexpr char kGetCallScriptName[] = "StandIn_CallScript";
inline constexpr char kGetControlName[] = "StandIn_Control";

}  // namespace quorvex::sim
