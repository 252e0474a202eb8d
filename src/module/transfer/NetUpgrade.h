// The upgrade of every device but an alarm host: the file goes as a paced stream.
#pragma once

#include <quorvex/upgrade.h>

#include <functional>
#include <optional>
#include <string>

#include "base/usercontrol/Device.h"
#include "jorm/Socket.h"

namespace quorvex {

// Each returns a handle of CNetUpgradeEngine. The first also serves alarm hosts.
std::optional<int32_t> StartFirmwareUpgrade(const Device& device, const std::string& path);
std::optional<int32_t> StartAdapterUpgrade(const Device& device, const std::string& path);
std::optional<int32_t> StartCalibrationUpgrade(const Device& device, const std::string& path, int32_t value);
std::optional<int32_t> StartOpticalUpgrade(const Device& device, const std::string& path,
                                           const ZAFO_DVR_OPTICAL_UPGRADE_PARAM& param);

// An AcceptLink that also tells the device whether the transfer resumes (the offset is not 0) or starts over.
// Sending begins when it has returned.
using AcceptUpgradeLink = std::function<bool(uint32_t resumeOffset)>;

bool Upgrade3GStart(int32_t userId, int32_t handle, Socket& socket, const AcceptUpgradeLink& accept);

}  // namespace quorvex
