#include "module/config/snap/SnapAbilities.h"

namespace quorvex {

void ConvertSnapCameraAbility(OnWire<40> wire, ZAFO_DVR_SNAP_CAMERA_ABILITY& ability) {
    wire.SizeWord(ability, kUncheckedHead);
    wire.At(4, ability.byField4);
    wire.At(10, ability.byField10);
    wire.At(11, ability.byField11);
    wire.At(12, ability.dwField12);
    wire.At(16, ability.byField16);
    wire.At(17, ability.byField17);
    wire.At(18, ability.byField18);
    wire.At(19, ability.byField19);
}

void ConvertSnapAbility301(OnWire<24> wire, ZAFO_DVR_SNAP_ABILITY301& ability) {
    wire.SizeWord(ability);
    wire.At(4, ability.dwField4);
}

}  // namespace quorvex
