#pragma once

#include <quorvex/matrix_systems.h>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Where the reply to a range of cameras, monitors or trunks has its count.
constexpr size_t kRangeCountAt = 16;

bool ReadSubSystems(const Device& device, ZAFO_DVR_SUBSYSTEM_TABLE* table);
bool WriteSubSystems(const Device& device, const ZAFO_DVR_SUBSYSTEM_TABLE& table);
bool ReadSubSystemsV40(const Device& device, ZAFO_DVR_SUBSYSTEM_TABLE_V40& table);
bool WriteSubSystemsV40(const Device& device, const ZAFO_DVR_SUBSYSTEM_TABLE_V40& table);
bool ReadJoinInfo(const Device& device, ZAFO_DVR_MATRIX_SUB_DEC_JOIN& join);
bool ReadJoinInfoV40(const Device& device, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40& join);
bool ReadJoinInfoV41(const Device& device, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41& join);
bool ReadTrunkRange(const Device& device, Bytes range, ZAFO_DVR_MATRIX_LIST& list, uint32_t& length);

}  // namespace quorvex
