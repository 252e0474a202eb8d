#pragma once

#include <quorvex/raid.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertArrayParam(OnWire<72> wire, ZAFO_DVR_ARRAY_PARAM& param);
void ConvertArraySize(OnWire<8> wire, ZAFO_DVR_ARRAY_SIZE& size);
void ConvertSpareDisk(OnWire<12> wire, ZAFO_DVR_SPARE_DISK& spare);
void ConvertVDParam(OnWire<44> wire, ZAFO_DVR_VD_PARAM& param);
void ConvertVDParamEx(OnWire<292> wire, ZAFO_DVR_VD_PARAM_EX& param);
void ConvertPhysicalDisk(OnWire<172> wire, ZAFO_DVR_PHYSICAL_DISK& disk);
void ConvertArray(OnWire<192> wire, ZAFO_DVR_ARRAY& array);
void ConvertVirtualDisk(OnWire<144> wire, ZAFO_DVR_VIRTUAL_DISK& disk);
void ConvertArraySpace(OnWire<16> wire, ZAFO_DVR_ARRAY_SPACE& space);

}  // namespace quorvex
