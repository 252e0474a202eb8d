#pragma once

#include <quorvex/subsystems.h>

#include "base/wire/FormMap.h"
#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertSubSystemInfo(OnWire<24972> wire, ZAFO_DVR_SUBSYSTEM_TABLE& table);
void ConvertSubSystemInfoV40(OnWire<44652> wire, ZAFO_DVR_SUBSYSTEM_TABLE_V40& table);
void ConvertSubSystemInfoToV40(FormMap& form, ZAFO_DVR_SUBSYSTEM_TABLE& older,
                               ZAFO_DVR_SUBSYSTEM_TABLE_V40& newer);

void ConvertUnitedMatrixInfo(OnWire<44> wire, ZAFO_DVR_UNITED_MATRIX_MEMBER& member);
void ConvertEncodeJoint(OnWire<56> wire, ZAFO_DVR_ENCODE_JOINT& joint);

}  // namespace quorvex
