#include "base/error/LastError.h"

namespace quorvex {
namespace {

thread_local uint32_t t_lastError = ZAFO_ERR_NONE;

}  // namespace

uint32_t LastError() {
    return t_lastError;
}

void SetLastError(uint32_t code) {
    t_lastError = code;
}

}  // namespace quorvex
