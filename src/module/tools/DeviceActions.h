// The one-command actions that choose their command or carry a block of the caller's.
#pragma once

#include <string>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

bool ControlLocalPlayback(int32_t userId, uint32_t code);
// The room for 4 or for 96 outputs chooses the request, as far as the device knows it.
bool GetAlarmOutputs(int32_t userId, MutableBytes outputs);
bool SendPictures(int32_t userId, uint32_t count, const void* data, uint32_t width, uint32_t height);
bool StoreConfig(int32_t userId, Bytes content);
bool StoreConfigFile(int32_t userId, const std::string& path);
bool CustomConfig(int32_t userId, uint32_t command, Bytes input, MutableBytes output, uint32_t* length);

}  // namespace quorvex
