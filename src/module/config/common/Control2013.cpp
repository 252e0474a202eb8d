#include "module/config/common/Control2013.h"

namespace quorvex {

void ConvertRemoteCtrl2013(OnWire<76> wire, ZAFO_DVR_CONTROL2013& control) {
    wire.SizeWord(control);
    wire.At(4, control.byField4);
    wire.At(36, control.wField36);
    wire.At(38, control.byField38);
    wire.At(40, control.dwField40);
}

}  // namespace quorvex
