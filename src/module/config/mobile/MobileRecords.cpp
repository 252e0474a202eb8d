#include "module/config/mobile/MobileRecords.h"

#include "module/config/common/VersionHead.h"

namespace quorvex {

void ConvertDialParam(OnWire<292> wire, ZAFO_DVR_DIAL_PARAM& record) {
    VersionOneHead(wire, record);
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
    wire.At(6, record.byField6);
    wire.At(7, record.byField7);
    wire.At(8, record.byField8);
    wire.At(18, record.wField18);
    wire.At(20, record.byField20);
    wire.At(52, record.byField52);
    wire.At(84, record.byField84);
    wire.At(116, record.byField116);
    wire.Address(148, record.struAddress148, Octets::Network);
    wire.Address(172, record.struAddress292, Octets::Network);
    wire.At(196, record.wField436);
    wire.At(198, record.byField438);
    wire.At(199, record.byField439);
    wire.At(224, record.wField464);
    wire.At(226, record.wField466);
    wire.At(228, record.byField468);
    wire.At(229, record.byField469);
    wire.At(236, record.byField476);
    wire.At(268, record.byField508);
}

void ConvertSmsItem(OnWire<20> wire, ZAFO_DVR_SMS_ITEM& record) {
    wire.At(0, record.dwField0);
    wire.At(4, record.byField4);
    wire.At(12, record.wField12);
    wire.At(14, record.byField14);
}

void ConvertSmsContent(OnWire<172> wire, ZAFO_DVR_SMS_CONTENT& record) {
    wire.At(0, record.byField0);
    wire.At(32, record.byField32);
}

// The head of the reply is not checked.
void ConvertSmsReply(OnWire<176> wire, ZAFO_DVR_SMS_CONTENT& record) {
    wire.At(4, record, ConvertSmsContent);
}

void ConvertSmsTime(OnWire<8> wire, ZAFO_DVR_TIME_COMPACT& time) {
    time.byReserved7 = 0;  // of the copy that a set works on
    wire.At(0, time);
}

void ConvertSpringJpegParam(OnWire<20> wire, ZAFO_DVR_SPRING_JPEG_PARAM& record) {
    wire.WireLengthHead({.version = 1});
    wire.At(4, record.wField0);
    wire.At(6, record.wField2);
    wire.At(8, record.byField4);
    wire.At(9, record.byField5);
    wire.At(17, record.byField13);
    wire.At(19, record.byField15);
}

}  // namespace quorvex
