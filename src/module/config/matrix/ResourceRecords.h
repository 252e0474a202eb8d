/*
 * Declares the converters for matrix resources. Each works in both directions, and its template
 * number is the record's wire size, which list code uses to work out how many items a reply holds.
 */
#pragma once

#include <quorvex/matrix_resources.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertTrunkInfo(OnWire<72> wire, ZAFO_DVR_MATRIX_TRUNK& trunk);
void ConvertCameraInfo(OnWire<108> wire, ZAFO_DVR_MATRIX_CAMERA& camera);
void ConvertMonitorInfo(OnWire<104> wire, ZAFO_DVR_MATRIX_MONITOR& monitor);
void ConvertMatrixInfo(OnWire<256> wire, ZAFO_DVR_MATRIX_INFO& matrix);
void ConvertUartParam(OnWire<68> wire, ZAFO_DVR_MATRIX_UART& uart);
void ConvertMatrixUserInfo(OnWire<72> wire, ZAFO_DVR_MATRIX_USER& user);
void ConvertResourceInfo(OnWire<2108> wire, ZAFO_DVR_MATRIX_RESOURCE& resource);
void ConvertUserGroupInfo(OnWire<1080> wire, ZAFO_DVR_MATRIX_USER_GROUP& group);

}  // namespace quorvex
