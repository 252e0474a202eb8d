// The one-command actions that choose their command or carry a block of the caller's.
#pragma once

#include <string>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// The command for a control code of the local playback.
std::optional<uint32_t> LocalPlaybackCommand(uint32_t code);
// The room for 4 or for 96 outputs chooses the request, as far as the device knows it.
bool GetAlarmOutputs(const Device& device, MutableBytes outputs);
bool SendPictures(const Device& device, uint32_t count, const void* data, uint32_t width, uint32_t height);
bool StoreConfig(const Device& device, Bytes content);
// The whole of a configuration file, read before the device is asked.
std::optional<Buffer> LoadConfigFile(const std::string& path);
bool CustomConfig(const Device& device, uint32_t command, Bytes input, MutableBytes output, uint32_t* length);

}  // namespace quorvex
