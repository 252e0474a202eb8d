#include "base/error/LastError.h"

namespace quorvex {
namespace {

thread_local uint32_t t_lastError = ZAFO_ERR_NONE;
thread_local NoNewError t_noNewError = NoNewError::Unmarked;

}  // namespace

uint32_t LastError() {
    return t_lastError;
}

void SetLastError(uint32_t code) {
    t_lastError = code;
}

Failure FailWithoutNewError(NoNewError reason) {
    t_noNewError = reason;
    return {};
}

NoNewError ExchangeNoNewError(NoNewError mark) {
    const NoNewError old = t_noNewError;
    t_noNewError = mark;
    return old;
}

}  // namespace quorvex
