#pragma once

#include <cstdint>

namespace quorvex {

// Never null, and valid for good.
const char* GetErrorMsgByCode(uint32_t code);

}  // namespace quorvex
