#include "module/ability/query/DeviceRecord.h"

#include <quorvex/config/identity.h>
#include <quorvex/config/ipdevices.h>

#include <memory>

#include "module/config/road/ConfigRoad.h"

namespace quorvex {

std::optional<AbilityDevice> ReadAbilityDevice(const Device& login) {
    ZAFO_DVR_IDENTITY_EX_CFG cfg{};
    if (!ReadConfig(login, ZAFO_CFG_GET_IDENTITY_EX, 0, cfg)) return std::nullopt;
    const ZAFO_DVR_IDENTITY& identity = cfg.struIdentity;
    return AbilityDevice{.type = cfg.wDeviceType,
                         .firmwareVersion = identity.dwFirmwareVersion,
                         .buildDate = identity.dwBuildDate,
                         .serialNumber = std::string(TextOf(identity.sSerialNumber)),
                         .diskCount = identity.byDiskCount,
                         .analogChannelCount = identity.byAnalogChannelCount,
                         .firstAnalogChannel = identity.byFirstChannel};
}

void ReadIpChannels(const Device& login, AbilityDevice& device) {
    const auto cfg = std::make_unique<ZAFO_DVR_CHANNEL_SOURCES_CFG>();
    if (!ReadConfig(login, ZAFO_CFG_GET_CHANNEL_SOURCES, 0, *cfg)) return;
    device.firstIpChannel = cfg->dwFirstIpChannel;
    for (uint32_t i = 0; i < cfg->dwIpChannelCount && i < std::size(cfg->struDevices); ++i) {
        if (cfg->struDevices[i].byEnabled) device.enabledIpChannels.push_back(cfg->dwFirstIpChannel + i);
    }
}

}  // namespace quorvex
