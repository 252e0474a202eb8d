#include "jorm/Time.h"

#include <chrono>
#include <thread>

namespace quorvex {
namespace {

template <typename Clock>
int64_t MicrosecondsOf() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

bool IsValid(JORM_TIMEVAL_T time) {
    return time.seconds != -1 && time.microseconds != -1;
}

int64_t DivideRounded(int64_t value, int64_t unit) {
    return (value + unit / 2) / unit;
}

}  // namespace

JORM_TIME_T JORM_TimeNow() {
    return MicrosecondsOf<std::chrono::system_clock>();
}

JORM_TIMEVAL_T JORM_GetTimeOfDay() {
    return JORM_MsToTimeval(JORM_TimeNow() / kMicrosPerMs);
}

int64_t JORM_MonotonicTime() {
    return MicrosecondsOf<std::chrono::steady_clock>();
}

uint32_t TickCount() {
    return static_cast<uint32_t>(JORM_MonotonicTime() / kMicrosPerMs);
}

int64_t JORM_UsToMs(int64_t microseconds) {
    return DivideRounded(microseconds, kMicrosPerMs);
}

int64_t JORM_UsToSec(int64_t microseconds) {
    return DivideRounded(microseconds, kMicrosPerSecond);
}

int64_t JORM_MsToSec(int64_t milliseconds) {
    return DivideRounded(milliseconds, kMsPerSecond);
}

std::optional<int64_t> JORM_TimevalToMs(JORM_TIMEVAL_T time) {
    if (!IsValid(time)) return std::nullopt;
    return time.seconds * kMsPerSecond + JORM_UsToMs(time.microseconds);
}

std::optional<int64_t> JORM_TimevalToUs(JORM_TIMEVAL_T time) {
    if (!IsValid(time)) return std::nullopt;
    return time.seconds * kMicrosPerSecond + time.microseconds;
}

JORM_TIMEVAL_T JORM_MsToTimeval(int64_t milliseconds) {
    return {static_cast<int32_t>(milliseconds / kMsPerSecond),
            static_cast<int32_t>(milliseconds % kMsPerSecond * kMicrosPerMs)};
}

JORM_TIMEVAL_T JORM_UsToTimeval(int64_t microseconds) {
    return {static_cast<int32_t>(microseconds / kMicrosPerSecond),
            static_cast<int32_t>(microseconds % kMicrosPerSecond)};
}

void JORM_Sleep(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void JORM_USleep(uint64_t microseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(microseconds / kMicrosPerMs));
}

}  // namespace quorvex
