#include "module/config/vca/AlarmRecords.h"

#include "base/wire/TrailingPictures.h"

namespace quorvex {
namespace {

void ConvertAlarm4500Entry(OnWire<112> wire, ZAFO_DVR_ALARM_4500_ENTRY& entry) {
    wire.At(0, entry.dwField0);
    wire.At(4, entry.dwField4);
    wire.At(8, entry.dwField8);
    wire.At(12, entry.dwField12);
    wire.At(16, entry.byField16);
    wire.At(96, entry.wField96);
    wire.At(98, entry.byField98);
    wire.At(99, entry.byField99);
    wire.At(100, entry.byField100);
    wire.At(101, entry.byField101);
    wire.At(102, entry.byField102);
    wire.At(104, entry.wField104);
}

void ConvertAlarm3052(OnWire<896> wire, ZAFO_DVR_ALARM_3052_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.byField8);
    wire.At(9, alarm.byField9);
    wire.At(10, alarm.byField10);
    wire.At(11, alarm.byField11);
    wire.At(12, alarm.wField12);
    wire.At(14, alarm.byField14);
    wire.At(15, alarm.byField15);
    wire.At(16, alarm.sField16);
    wire.At(48, alarm.wField48);
    wire.At(50, alarm.wField50);
    wire.At(52, alarm.dwField52);
    wire.At(56, alarm.byField56);
    wire.At(57, alarm.byField57);
    wire.At(58, alarm.byField58);
    wire.At(59, alarm.byField59);
    wire.At(60, alarm.byField60);
    wire.At(96, alarm.byField96);
    wire.At(104, alarm.byField112);
    wire.At(120, alarm.byField128);
    wire.Raw(136, alarm.dwField144);
    wire.At(140, alarm.byField148);
    wire.At(141, alarm.byField149);
    wire.At(142, alarm.byField150);
    wire.Raw(144, alarm.wField152);
    wire.Raw(146, alarm.wField154);
    wire.At(148, alarm.byField156);
    wire.At(152, alarm.byField160);
    wire.At(184, alarm.byField192);
    wire.At(280, alarm.byField288);
    wire.At(281, alarm.byField289);
    wire.At(284, alarm.sField292);
    wire.At(332, alarm.dwField340);
    wire.At(336, alarm.struPicture, ConvertAlarmPicture);
}

void ConvertGateFace(OnWire<508> wire, ZAFO_DVR_ITS_GATE_FACE_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.byField4);
    wire.At(5, alarm.byField5);
    wire.At(6, alarm.byField6);
    wire.At(8, alarm.wField8);
    wire.At(10, alarm.byField10);
    wire.At(11, alarm.byField11);
    wire.At(12, alarm.dwField12);
    wire.At(16, alarm.byField16);
    wire.At(112, alarm.dwField112);
    wire.At(116, alarm.dwField116);
    wire.At(120, alarm.dwField120);
    wire.At(124, alarm.dwField124);
    wire.At(128, alarm.dwField128);
    wire.At(132, alarm.dwField132);
    wire.At(136, alarm.struRect136);
    wire.At(148, alarm.struRect156);
    wire.At(156, alarm.struDevice, ConvertDevChanAddr);
    wire.At(184, alarm.dwPictureLength);
}

void ConvertAlarm3056(OnWire<672> wire, ZAFO_DVR_ALARM_3056_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.byField4);
    wire.At(5, alarm.byField5);
    wire.At(6, alarm.byField6);
    wire.At(7, alarm.byField7);
    wire.At(8, alarm.sField8);
    wire.At(24, alarm.byField24);
    wire.At(25, alarm.byField25);
    wire.At(26, alarm.wField26);
    wire.At(32, alarm.dwField32);
    wire.At(36, alarm.byField36);
    wire.At(37, alarm.byField37);
    wire.At(38, alarm.byField38);
    wire.At(39, alarm.byField39);
    wire.At(40, alarm.byField40);
    wire.Raw(76, alarm.dwField76);
    wire.Raw(80, alarm.dwField80);
    wire.At(84, alarm.byField92);
    wire.At(100, alarm.byField108);
    wire.Raw(116, alarm.dwField124);
    wire.At(120, alarm.byField128);
    wire.At(121, alarm.byField129);
    wire.At(122, alarm.byField130);
    wire.Raw(124, alarm.wField132);
    wire.Raw(126, alarm.wField134);
    wire.At(128, alarm.byField136);
    wire.At(132, alarm.byField140);
    wire.At(164, alarm.byField172);
    wire.At(260, alarm.dwField268);
    wire.At(264, alarm.struPicture, ConvertAlarmPicture);
}

template <size_t Size, typename Alarm>
bool ReadWithPictureEntries(RecordMap<Size, Alarm> map, Bytes frame, Alarm& alarm) {
    auto pictures = ReadBeforePictures(map, frame, alarm);
    if (!pictures) return Failure();
    for (ZAFO_DVR_ALARM_PICTURE& entry : alarm.struPicture) {
        entry.pPicture = pictures->Next(entry.dwPictureLength);
    }
    return pictures->Result();
}

}  // namespace

void ConvertAlarmPicture(OnWire<76> wire, ZAFO_DVR_ALARM_PICTURE& picture) {
    wire.At(0, picture.dwPictureLength);
    wire.At(4, picture.byField4);
    wire.At(8, picture.dwField8);
    wire.At(12, picture.sField12);
    wire.At(44, picture.struRect44);
    wire.At(52, picture.struRect60);
}

void ConvertDevChanAddr(OnWire<28> wire, ZAFO_VCA_DEV_ADDR& address) {
    wire.Address(0, address.struAddress, Octets::Reversed);
    wire.At(24, address.wPort);
    wire.At(26, address.byField146);
    wire.At(27, address.byField147);
}

void ConvertBehaviorObjectInfo(OnWire<48> wire, ZAFO_VCA_BEHAVIOR_OBJECT& object) {
    wire.At(0, object.dwField0);
    wire.At(4, object.sField4);
    wire.At(36, object.byField36);
    wire.At(40, object.struField40);
}

void ConvertBehaviorResultExt1(OnWire<80> wire, ZAFO_VCA_BEHAVIOR_RESULT_EXT1& result) {
    wire.At(0, result.byField0);
    wire.At(1, result.byField1);
    wire.At(2, result.byField2);
    wire.At(3, result.byField3);
    wire.At(4, result.byField4);
    wire.At(40, result.struRect40);
    wire.Raw(48, result.dwField56);
    wire.At(64, result.sField72);
}

void ConvertBehaviorResultExt2(OnWire<32> wire, ZAFO_VCA_BEHAVIOR_RESULT_EXT2& result) {
    wire.At(0, result.dwField0);
    wire.At(4, result.byField4);
    wire.At(5, result.byField5);
    wire.At(6, result.byField6);
    wire.At(8, result.wField8);
    wire.At(10, result.wField10);
    wire.At(12, result.byField12);
    wire.At(16, result.byField16);
}

void ConvertListenAlarmMsg4500(OnWire<3712> wire, ZAFO_DVR_ALARM_4500_INFO& alarm) {
    wire.GetOnly();
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.byField8);
    wire.At(12, alarm.dwField12);
    wire.At(16, alarm.sField16);
    wire.At(64, alarm.sField64);
    wire.At(112, alarm.struEntry, ConvertAlarm4500Entry);
}

void ConvertListenAlarmMsg5100(OnWire<468> wire, ZAFO_DVR_ALARM_5100_INFO& alarm) {
    wire.GetOnly();
    wire.SizeWord(alarm);
    wire.At(4, alarm.sField4);
    wire.At(36, alarm.sField36);
    wire.At(100, alarm.dwField100);
    wire.At(104, alarm.dwField104);
    wire.At(108, alarm.dwField108);
    wire.At(112, alarm.dwField112);
    wire.At(116, alarm.dwField116);
    wire.At(120, alarm.dwField120);
    wire.At(124, alarm.dwField124);
    wire.At(128, alarm.dwField128);
    wire.At(132, alarm.dwField132);
    wire.At(136, alarm.byField136);
    wire.At(137, alarm.byField137);
    wire.At(138, alarm.byField138);
    wire.At(139, alarm.byField139);
    wire.At(140, alarm.byField140);
    wire.At(141, alarm.byField141);
    wire.At(142, alarm.byField142);
    wire.At(143, alarm.byField143);
    wire.At(144, alarm.byField144);
    wire.At(148, alarm.byField148);
}

void ConvertListenAlarmMsg3057(OnWire<380> wire, ZAFO_DVR_ALARM_3057_INFO& alarm) {
    wire.GetOnly();
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.byField8);
    wire.At(12, alarm.sField12);
    wire.At(44, alarm.byField44);
    wire.At(45, alarm.byField45);
    wire.At(46, alarm.byField46);
    wire.At(47, alarm.byField47);
    wire.At(48, alarm.byField48);
    wire.Raw(84, alarm.dwField84);
    wire.Raw(88, alarm.dwField88);
    wire.At(92, alarm.byField100);
    wire.At(108, alarm.byField116);
}

bool ConvertListenAlarmMsg3052(Bytes frame, ZAFO_DVR_ALARM_3052_INFO& alarm) {
    return ReadWithPictureEntries(ConvertAlarm3052, frame, alarm);
}

bool ConvertITSGateFaceInfo(Bytes frame, ZAFO_DVR_ITS_GATE_FACE_INFO& alarm) {
    auto pictures = ReadBeforePictures(ConvertGateFace, frame, alarm);
    if (!pictures) return Failure();
    alarm.pPicture[0] = pictures->Next(alarm.dwPictureLength[0]);
    alarm.pPicture[1] = pictures->Next(alarm.dwPictureLength[1]);
    return pictures->Result();
}

bool ConvertListenAlarmMsg3056(Bytes frame, ZAFO_DVR_ALARM_3056_INFO& alarm) {
    return ReadWithPictureEntries(ConvertAlarm3056, frame, alarm);
}

}  // namespace quorvex
