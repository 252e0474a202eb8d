#include "module/config/recorder/WirelessItems.h"

namespace quorvex {

void ConvertWirelessItemType2(OnWire<104> wire, ZAFO_DVR_WIRELESS_ITEM_TYPE2& item) {
    wire.At(0, item.sField0);
    wire.At(32, item.byField32);
    wire.At(33, item.byField33);
    wire.At(36, item.struMask);
    wire.Bits(56, item.byFlag);
}

void ConvertWirelessItemType3(OnWire<32> wire, ZAFO_DVR_WIRELESS_ITEM_TYPE3& item) {
    wire.At(0, item.byField0);
    wire.At(4, item.struMask);
    wire.Bits(24, item.byFlag);
}

}  // namespace quorvex
