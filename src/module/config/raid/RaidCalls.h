// The RAID requests that take more than one map. The caller's records may be unaligned.
#pragma once

#include <quorvex/raid.h>

namespace quorvex {

bool GetPhysicalDisks(int32_t userId, ZAFO_DVR_PHYSICAL_DISK_LIST* list);
bool GetArrays(int32_t userId, ZAFO_DVR_ARRAY_LIST* list);
bool GetVirtualDisks(int32_t userId, ZAFO_DVR_VIRTUAL_DISK_LIST* list);
bool GetArraySpace(int32_t userId, uint32_t arrayId, ZAFO_DVR_ARRAY_SPACE_LIST* list);

bool CreateVirtualDisk(int32_t userId, const ZAFO_DVR_VD_PARAM* param);
bool CreateVirtualDiskEx(int32_t userId, const ZAFO_DVR_VD_PARAM_EX* param);

}  // namespace quorvex
