#pragma once

#include <quorvex/matrix_control.h>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

bool ReadSplitterProtocols(const Device& device, uint32_t selector, ZAFO_DVR_PTZ_PROTOCOL_LIST& list);
bool ReadConfigFile(const Device& device, const ZAFO_DVR_MATRIX_CONFIG_FILE_ID& id, MutableBytes room,
                    uint32_t& length);
// A configuration file as it is sent: its name, its length and its data, which may not be empty.
std::optional<Buffer> MatrixConfigFile(const ZAFO_DVR_MATRIX_CONFIG_FILE_ID& id, Bytes data);
bool WriteConfigFile(const Device& device, Bytes file);

}  // namespace quorvex
