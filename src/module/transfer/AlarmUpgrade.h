#pragma once

#include "module/transfer/UpgradeSession.h"

namespace quorvex {

// An alarm host takes its firmware in small packets, and asks for each.
class CAlarmUpgradeSession : public CUpgradeSession {
public:
    using CUpgradeSession::CUpgradeSession;

    bool Start(const std::string& path);
};

// Asks the device.
bool IsAlarmHost(const Device& device);

}  // namespace quorvex
