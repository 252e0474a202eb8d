#include "base/sdklog/Version.h"

#include <atomic>

#include "base/sdklog/SdkLog.h"

namespace quorvex {

uint32_t GetSDKVersion() {
    static constinit std::atomic<bool> logged = false;
    constexpr const char* kBanner = "This quorvex version is 4.2.5.51  Version 2013_8_26.";
    if (!logged && WriteSdkLog(LogLevel::Info, "version:%s", kBanner) == LogResult::Queued) logged = true;
    return kSdkVersion;
}

}  // namespace quorvex
