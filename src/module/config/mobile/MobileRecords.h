// The records of the dial, short-message and picture-trigger exports.
#pragma once

#include <quorvex/mobile.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertDialParam(OnWire<292> wire, ZAFO_DVR_DIAL_PARAM& record);
void ConvertSmsItem(OnWire<20> wire, ZAFO_DVR_SMS_ITEM& record);
void ConvertSmsContent(OnWire<172> wire, ZAFO_DVR_SMS_CONTENT& record);
void ConvertSmsReply(OnWire<176> wire, ZAFO_DVR_SMS_CONTENT& record);
void ConvertSmsTime(OnWire<8> wire, ZAFO_DVR_TIME_COMPACT& time);
void ConvertSpringJpegParam(OnWire<20> wire, ZAFO_DVR_SPRING_JPEG_PARAM& record);

}  // namespace quorvex
