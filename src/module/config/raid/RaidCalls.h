// The RAID requests that take more than one map. The caller's records may be unaligned.
#pragma once

#include <quorvex/raid.h>

#include "base/usercontrol/Device.h"

namespace quorvex {

bool GetPhysicalDisks(const Device& device, ZAFO_DVR_PHYSICAL_DISK_LIST* list);
bool GetArrays(const Device& device, ZAFO_DVR_ARRAY_LIST* list);
bool GetVirtualDisks(const Device& device, ZAFO_DVR_VIRTUAL_DISK_LIST* list);
bool GetArraySpace(const Device& device, uint32_t arrayId, ZAFO_DVR_ARRAY_SPACE_LIST* list);

bool CreateVirtualDisk(const Device& device, const ZAFO_DVR_VD_PARAM* param);
bool CreateVirtualDiskEx(const Device& device, const ZAFO_DVR_VD_PARAM_EX* param);

}  // namespace quorvex
