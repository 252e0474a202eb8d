// A decoder's table of serial pass-through channels.
#pragma once

#include <quorvex/decoder_channels.h>

#include "base/usercontrol/Device.h"

namespace quorvex {

bool GetTranInfo(const Device& device, ZAFO_DVR_TRAN_INFO* table);
bool SetTranInfo(const Device& device, const ZAFO_DVR_TRAN_INFO* table);
bool GetTranInfoV30(const Device& device, ZAFO_DVR_TRAN_INFO_V30* table);
bool SetTranInfoV30(const Device& device, const ZAFO_DVR_TRAN_INFO_V30* table);

}  // namespace quorvex
