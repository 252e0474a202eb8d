#include "module/alarm/records/CaptureAlarms.h"

#include "base/wire/TrailingPictures.h"
#include "module/alarm/records/AnalysisAlarms.h"
#include "module/config/vca/AlarmRecords.h"
#include "module/vcaface/BlackListRecords.h"

namespace quorvex {
namespace {

// A result of this kind has no pictures, whatever its lengths say.
constexpr uint8_t kRecordOnlyKind = 2;
// In place of the third length: the picture did not arrive whole.
constexpr uint32_t kBrokenPicture = 0xFFFFFFFF;

void ConvertEntry3051(OnWire<36> wire, ZAFO_DVR_ALARM_3051_ENTRY& part) {
    wire.At(0, part.byField0);
    wire.At(4, part.wField4);
    wire.At(6, part.wField6);
    wire.At(8, part.wField8);
    wire.At(16, part.wField16);
    wire.At(18, part.wField18);
    wire.Translate<uint16_t>(
        14, part.fField12, [](uint16_t tenths) { return tenths * 0.1; },
        [](float value) { return value * 10; });
}

}  // namespace

void ConvertAlarmMsg1106(OnWire<152> wire, ZAFO_DVR_ALARM_1106_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.dwField8);
    wire.At(12, alarm.sField12);
    wire.At(44, alarm.struField44, ConvertMarkedRect);
    wire.At(60, alarm.struDevice, ConvertDevChanAddr);
    wire.At(88, alarm.dwPictureLength1);
    wire.At(92, alarm.byField220);
    wire.At(93, alarm.byField221);
    wire.At(96, alarm.dwPictureLength2);
}

void ConvertFaceSnapResult(OnWire<140> wire, ZAFO_DVR_FACE_SNAP_RESULT& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.dwField8);
    wire.At(12, alarm.dwField12);
    wire.At(16, alarm.dwField16);
    wire.At(20, alarm.struField20, ConvertMarkedRect);
    wire.At(36, alarm.struRect44);
    wire.At(44, alarm.struDevice, ConvertDevChanAddr);
    wire.At(72, alarm.dwPictureLength);
}

void ConvertFaceSnapMatchResult(OnWire<332> wire, ZAFO_DVR_FACE_SNAP_MATCH_RESULT& alarm) {
    wire.SizeWord(alarm);
    wire.Thousandths16(4, alarm.fField4);
    wire.At(8, alarm.dwField8);
    wire.At(12, alarm.dwField12);
    wire.At(16, alarm.dwField16);
    wire.At(20, alarm.dwPictureLength1);
    wire.At(24, alarm.struDevice, ConvertDevChanAddr);
    wire.At(72, alarm.struBlackList, ConvertBlackListInfo);
    wire.At(248, alarm.dwPictureLength2);
}

void ConvertSnapRecord2800(OnWire<220> wire, ZAFO_DVR_SNAP_RESULT& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.byKind);
    wire.At(5, alarm.byField5);
    wire.At(6, alarm.wField6);
    wire.At(8, alarm.dwField8);
    wire.At(12, alarm.sField12);
    wire.At(44, alarm.dwPictureLength1);
    wire.At(48, alarm.dwPictureLength2);
    wire.At(52, alarm.dwPictureLength3);
    wire.At(56, alarm.byField56);
    wire.At(57, alarm.byField57);
    wire.At(58, alarm.byField58);
    wire.At(59, alarm.byField59);
    wire.At(60, alarm.dwPictureLength4);
    wire.At(64, alarm.dwPictureLength5);
    wire.At(68, alarm.dwPictureLength6);
    wire.At(92, alarm.byField92);
    wire.At(93, alarm.byField93);
    wire.At(94, alarm.byField94);
    wire.At(95, alarm.byField95);
    wire.At(96, alarm.byField96);
    wire.At(132, alarm.struRect132);
    wire.At(140, alarm.byField148);
    wire.At(156, alarm.byField164);
    wire.At(172, alarm.dwField180);
    wire.At(176, alarm.byField184);
    wire.At(177, alarm.byField185);
    wire.At(178, alarm.byField186);
    wire.At(180, alarm.wField188);
    wire.At(182, alarm.wField190);
    wire.At(184, alarm.byField192);
    wire.At(188, alarm.byField196);
}

void ConvertSnapResult3050(OnWire<756> wire, ZAFO_DVR_ALARM_3050_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.byField8);
    wire.At(9, alarm.byField9);
    wire.At(10, alarm.byField10);
    wire.At(11, alarm.byField11);
    wire.At(12, alarm.byField12);
    wire.At(13, alarm.byField13);
    wire.At(16, alarm.wField16);
    wire.At(18, alarm.byField18);
    wire.At(26, alarm.byField26);
    wire.At(27, alarm.byField27);
    wire.At(28, alarm.wField28);
    wire.At(32, alarm.byField32);
    wire.At(33, alarm.byField33);
    wire.At(34, alarm.byField34);
    wire.At(35, alarm.byField35);
    wire.At(36, alarm.byField36);
    wire.At(72, alarm.struRect72);
    wire.At(80, alarm.byField88);
    wire.At(96, alarm.byField104);
    wire.At(112, alarm.dwField120);
    wire.At(116, alarm.byField124);
    wire.At(117, alarm.byField125);
    wire.At(118, alarm.byField126);
    wire.At(120, alarm.wField128);
    wire.At(122, alarm.wField130);
    wire.At(124, alarm.byField132);
    wire.At(128, alarm.byField136);
    wire.At(160, alarm.byField168);
    wire.At(256, alarm.byField264);
    wire.At(257, alarm.byField265);
    wire.At(280, alarm.wField288);
    wire.At(282, alarm.byField290);
    wire.At(283, alarm.byField291);
    wire.At(284, alarm.byField292);
    wire.At(285, alarm.byField293);
    wire.At(286, alarm.byField294);
    wire.At(288, alarm.wField296);
    wire.At(292, alarm.dwField304);
    wire.At(296, alarm.dwField308);
    wire.At(300, alarm.struPicture, ConvertAlarmPicture);
}

void ConvertAlarmMsg3051(OnWire<368> wire, ZAFO_DVR_ALARM_3051_INFO& alarm) {
    wire.GetOnly();
    wire.SizeWord(alarm);
    wire.At(4, alarm.byField4);
    wire.At(100, alarm.byField100);
    wire.At(101, alarm.byField101);
    wire.At(102, alarm.byField102);
    wire.At(104, alarm.dwField104);
    wire.At(108, alarm.wField108);
    wire.At(124, alarm.dwField124);
    wire.At(128, alarm.struEntry, ConvertEntry3051);
}

bool ConvertSnapResult2800(Bytes message, ZAFO_DVR_SNAP_RESULT& result, SnapLengths rule) {
    auto pictures = ReadBeforePictures(ConvertSnapRecord2800, message, result);
    if (!pictures) return Failure();
    if (result.byKind == kRecordOnlyKind) return true;

    const uint64_t total = uint64_t{result.dwPictureLength1} + result.dwPictureLength2 +
                           result.dwPictureLength3 + result.dwPictureLength4 + result.dwPictureLength5 +
                           result.dwPictureLength6;
    if (rule == SnapLengths::MustAddUp && total != message.size() - kSnapRecordSize)
        return Fail(ZAFO_ERR_BAD_DATA);

    if (result.dwPictureLength3 == 0) {
        result.pPicture1 = pictures->Next(result.dwPictureLength1);
        result.pPicture2 = pictures->Next(result.dwPictureLength2);
        result.pPicture4 = pictures->Next(result.dwPictureLength4);
        result.pPicture5 = pictures->Next(result.dwPictureLength5);
        result.pPicture6 = pictures->Next(result.dwPictureLength6);
    } else if (result.dwPictureLength1 == 0 && result.dwPictureLength3 != kBrokenPicture) {
        result.pPicture1 = pictures->Next(result.dwPictureLength3);
    }
    return pictures->Result();
}

void CopySnapResult2800(ZAFO_DVR_SNAP_RESULT& target, const ZAFO_DVR_SNAP_RESULT& source) {
    const ZAFO_DVR_SNAP_RESULT kept = target;
    target = source;
    target.dwSize = sizeof target;
    target.byField59 = kept.byField59;
    target.pPicture1 = kept.pPicture1;
    target.pPicture2 = kept.pPicture2;
    target.pPicture4 = kept.pPicture4;
    target.pPicture5 = kept.pPicture5;
    target.pPicture6 = kept.pPicture6;
}

}  // namespace quorvex
