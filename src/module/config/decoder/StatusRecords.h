#pragma once

#include <quorvex/decoder_status.h>

#include "base/wire/WireMap.h"

namespace quorvex {

// The entries of the newer status, which leave out the channel's or output's number.
void ConvertChannelStateV41(OnWire<52> wire, ZAFO_DVR_DEC_CHAN_STATE& channel);
void ConvertOutputStateV41(OnWire<108> wire, ZAFO_DVR_OUTPUT_STATE_V41& output);

void ConvertMatrixDeviceStatus(OnWire<3492> wire, ZAFO_DVR_MATRIX_DEVICE_STATUS& status);
void ConvertMatrixDeviceStatusV41(OnWire<5316> wire, ZAFO_DVR_MATRIX_DEVICE_STATUS_V41& status);
// The newer record from an older device's reply.
void ConvertDeviceStatus(OnWire<3492> wire, ZAFO_DVR_MATRIX_DEVICE_STATUS_V41& status);

}  // namespace quorvex
