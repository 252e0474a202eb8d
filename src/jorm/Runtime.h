// Counted start and finish of the runtime. Sockets need it started; nothing else does.
#pragma once

#include <cstdint>

namespace quorvex {

bool JORM_Init();
bool JORM_InitEx();
// The last one switches the log outputs off and empties the message queues.
void JORM_Fini();
uint32_t JORM_GetVersion();

inline constexpr uint32_t kLogToDebugger = 0x1;
inline constexpr uint32_t kLogToFile = 0x2;

// Switches on the outputs named in flags, at the information level; 0 switches all off and stops the log.
void JORM_SetLogOutput(uint32_t flags, const char* folder);

// The log lives above the runtime, and supplies the function that does the work of JORM_SetLogOutput.
using LogOutputSwitch = void (*)(uint32_t flags, const char* folder);
void SetLogOutputSwitch(LogOutputSwitch outputSwitch);

}  // namespace quorvex
