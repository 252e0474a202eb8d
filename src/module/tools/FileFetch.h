// Commands whose reply is a whole file: a picture, a configuration.
#pragma once

#include <string>

#include "base/session/CommandRunner.h"
#include "base/usercontrol/Device.h"

namespace quorvex {

// The file is touched only once the device has answered, and replaced only by the whole reply.
bool FetchToFile(const Device& device, DeviceCommand command, Bytes body, const std::string& path,
                 CommandOptions options = {});

// These store the reply's length if `length` is given, also after a failure. It may be unaligned.
bool FetchToBuffer(const Device& device, DeviceCommand command, Bytes body, MutableBytes buffer,
                   uint32_t* length);
bool FetchLength(const Device& device, DeviceCommand command, Bytes body, uint32_t* length);

// These look the user up, for callers that don't hold the device yet.
bool GetStoredPicture(const Device& device, std::string_view name, const std::string& path);
// An empty buffer asks for the length alone.
bool GetStoredPicture(const Device& device, std::string_view name, MutableBytes buffer, uint32_t* length);

}  // namespace quorvex
