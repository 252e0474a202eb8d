#pragma once

#include <quorvex/matrix_control.h>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

bool ReadSplitterProtocols(const Device& device, uint32_t selector, ZAFO_DVR_PTZ_PROTOCOL_LIST& list);
bool ReadConfigFile(int32_t userId, const ZAFO_DVR_MATRIX_CONFIG_FILE_ID& id, MutableBytes room,
                    uint32_t& length);
bool WriteConfigFile(int32_t userId, const ZAFO_DVR_MATRIX_CONFIG_FILE_ID& id, Bytes data);

}  // namespace quorvex
