/*
 * Counts the live CompanionCallbackScope objects of each thread, so that a thread in nested
 * callbacks counts as inside until the outermost scope ends.
 */
#include "base/companion/CallbackTable.h"

#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

thread_local int callbackDepth = 0;

}  // namespace

bool IsInCompanionCallback() {
    return callbackDepth > 0;
}

CompanionCallbackScope::CompanionCallbackScope() {
    ++callbackDepth;
}

CompanionCallbackScope::~CompanionCallbackScope() {
    --callbackDepth;
}

void CompanionCallbackScope::ReportException() noexcept {
    LogError("Exception in a companion library's callback");
}

}  // namespace quorvex
