#pragma once

#include <quorvex/config/wireless_items.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertWirelessItemType2(OnWire<104> wire, ZAFO_DVR_WIRELESS_ITEM_TYPE2& item);
void ConvertWirelessItemType3(OnWire<32> wire, ZAFO_DVR_WIRELESS_ITEM_TYPE3& item);

}  // namespace quorvex
