#pragma once

#include <quorvex/matrix_systems.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertUnitedMatrixEntry(OnWire<332> wire, ZAFO_DVR_UNITED_MATRIX_ENTRY& entry);
void ConvertUnitedMatrixTable(OnWire<2692> wire, ZAFO_DVR_MATRIX_UNITED_MATRIX_INFO& table);
void ConvertUnitedMatrixMembers(OnWire<608> wire, ZAFO_DVR_UNITED_MATRIX_MEMBERS& members);
void ConvertGateway(OnWire<40> wire, ZAFO_DVR_MATRIX_GATEWAY& gateway);
void ConvertGatewayInfo(OnWire<40996> wire, ZAFO_DVR_MATRIX_GATEWAY_INFO& table);
void ConvertJoinInfo(OnWire<3532> wire, ZAFO_DVR_MATRIX_SUB_DEC_JOIN& join);
void ConvertJoinInfoV40(OnWire<12532> wire, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40& join);
void ConvertJoinInfoV41(OnWire<85492> wire, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41& join);
void ConvertPlainJoinToV40(OnWire<3532> wire, ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40& join);
void ConvertCameraListItem(OnWire<292> wire, ZAFO_DVR_CAMERA_LIST_ITEM& camera);
void ConvertMonitorListItem(OnWire<124> wire, ZAFO_DVR_MONITOR_LIST_ITEM& monitor);
void ConvertTrunkListItem(OnWire<300> wire, ZAFO_DVR_TRUNK_LIST_ITEM& trunk);

}  // namespace quorvex
