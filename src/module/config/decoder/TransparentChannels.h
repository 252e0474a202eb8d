// A decoder's table of serial pass-through channels.
#pragma once

#include <quorvex/decoder_channels.h>

namespace quorvex {

bool GetTranInfo(int32_t userId, ZAFO_DVR_TRAN_INFO* table);
bool SetTranInfo(int32_t userId, const ZAFO_DVR_TRAN_INFO* table);
bool GetTranInfoV30(int32_t userId, ZAFO_DVR_TRAN_INFO_V30* table);
bool SetTranInfoV30(int32_t userId, const ZAFO_DVR_TRAN_INFO_V30* table);

}  // namespace quorvex
