#include "module/vcaface/BlackListRecords.h"

#include <algorithm>

namespace quorvex {
namespace {

void ConvertBlackListPicture(OnWire<28> wire, ZAFO_VCA_BLACKLIST_PICTURE& slot) {
    wire.At(0, slot.dwPictureLength);
}

void ConvertDetectedFace(OnWire<36> wire, ZAFO_VCA_DETECTED_FACE& face) {
    wire.At(0, face.dwPictureLength);
    wire.At(4, face.dwField4);
    wire.At(8, face.struRect8);
}

}  // namespace

void ConvertFaceDBPerson(OnWire<88> wire, ZAFO_VCA_PERSON& person) {
    wire.At(0, person.byField0);
    wire.At(1, person.byField1);
    wire.At(2, person.sField2);
    wire.At(12, person.sField12);
    wire.At(44, person.wDate);
    wire.At(56, person.sField56);
}

void ConvertFaceDBQueryPerson(OnWire<98> wire, ZAFO_VCA_QUERY_PERSON& person) {
    wire.At(0, person.byField0);
    wire.At(1, person.byField1);
    wire.At(2, person.sField2);
    wire.At(12, person.sField12);
    wire.At(22, person.sField22);
    wire.At(54, person.wDate);
    wire.At(66, person.sField66);
}

void ConvertPictureModel(OnWire<16> wire, ZAFO_VCA_PICTURE_MODEL& model) {
    wire.At(0, model.dwField0);
    wire.At(4, model.dwField4);
    wire.At(8, model.struRect8);
}

void ConvertBlackListInfo(OnWire<176> wire, ZAFO_VCA_BLACKLIST_INFO& info) {
    wire.At(4, info.dwField4);
    wire.At(8, info.dwField8);
    wire.At(12, info.byField12);
    wire.At(13, info.byField13);
    wire.At(16, info.struPerson, ConvertFaceDBPerson);
    wire.At(124, info.sField124);
}

void ConvertBlackListRecord(OnWire<504> wire, ZAFO_VCA_BLACKLIST_ENTRY& entry) {
    wire.SizeWord(entry);
    wire.At(4, entry.struInfo, ConvertBlackListInfo);
    wire.At(180, entry.dwPictureCount);
    wire.At(184, entry.struSlot, ConvertBlackListPicture);
}

void ConvertBlackListFastRecord(OnWire<312> wire, ZAFO_VCA_BLACKLIST_FAST_ENTRY& entry) {
    wire.SizeWord(entry);
    wire.At(4, entry.struInfo, ConvertBlackListInfo);
    wire.At(180, entry.dwPictureLength);
}

void ConvertBlackListSearchCond(OnWire<140> wire, ZAFO_VCA_BLACKLIST_COND& cond) {
    wire.SetOnly();
    wire.At(0, cond.dwField0);
    wire.At(4, cond.dwField4);
    wire.At(8, cond.byField8);
    wire.At(9, cond.byField9);
    wire.At(12, cond.struPerson, ConvertFaceDBPerson);
}

void ConvertBlackListPicReply(OnWire<308> wire, ZAFO_VCA_BLACKLIST_PICTURES& reply) {
    wire.GetOnly();
    wire.SizeWord(reply);
    wire.At(4, reply.dwPictureCount);
    wire.At(28, reply.struSlot, ConvertBlackListPicture);
}

void ConvertDetectImageCond(OnWire<144> wire, ZAFO_VCA_DETECT_IMAGE_COND& cond) {
    wire.SizeWord(cond);
    wire.At(4, cond.byField4);
    wire.At(5, cond.byField5);
    wire.At(28, cond.struRectPair);
    wire.At(48, cond.struPolygon);
    wire.At(92, cond.dwField148);
    wire.At(96, cond.dwField152);
    wire.At(100, cond.dwPictureLength);
}

void ConvertDetectImageResult(OnWire<1112> wire, ZAFO_VCA_DETECT_IMAGE_RESULT& result) {
    wire.GetOnly();
    wire.SizeWord(result);
    wire.At(4, result.dwField4);
    wire.At(28, result.dwFaceCount);
    wire.At(32, result.struFace, ConvertDetectedFace);
}

void ConvertFaceMatchPicCond(OnWire<36> wire, ZAFO_VCA_FACE_MATCH_PIC_COND& cond) {
    wire.SetOnly();
    wire.SizeWord(cond);
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
    wire.At(12, cond.dwField12);
}

void ConvertFaceMatchPicReply(OnWire<32> wire, ZAFO_VCA_FACE_MATCH_PICTURES& reply) {
    wire.GetOnly();
    wire.SizeWord(reply);
    wire.At(4, reply.dwPictureLength);
}

void ConvertPictureModelReply(OnWire<28> wire, ZAFO_VCA_MODEL_PICTURES& reply) {
    wire.GetOnly();
    wire.At(0, reply.dwPictureLength);
}

void ConvertMatchPicCond(OnWire<80> wire, ZAFO_VCA_MATCH_PIC_COND& cond) {
    wire.SetOnly();
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
    wire.At(12, cond.dwField12);
}

void ConvertMatchPicReply(OnWire<84> wire, ZAFO_VCA_MATCH_PICTURE& reply) {
    wire.GetOnly();
    wire.SizeWord(reply);
    wire.At(4, reply.dwField4);
    wire.At(8, reply.dwField8);
    wire.At(12, reply.dwField12);
    wire.At(16, reply.dwPictureLength);
}

void ConvertPicSearchCond(OnWire<64> wire, ZAFO_DVR_SNAP_PIC_COND& cond) {
    wire.SetOnly();
    wire.At(0, cond.dwField0);
    wire.At(4, cond.struStartTime);
    wire.At(28, cond.struStopTime);
}

void ConvertAdvancePicSearchCond(OnWire<120> wire, ZAFO_DVR_SNAP_PIC_ADVANCED_COND& cond) {
    wire.SetOnly();
    wire.At(0, cond.dwField0);
    wire.At(4, cond.struStartTime);
    wire.At(28, cond.struStopTime);
    wire.At(52, cond.byField52);
    wire.At(76, cond.dwKind);
    if (cond.dwKind == 0) wire.At(80, cond.uKind.struKind0, ConvertPictureModel);
    if (cond.dwKind == 1) wire.At(80, cond.uKind.dwKind1);
}

void ConvertPicSearchResult(OnWire<6196> wire, ZAFO_DVR_SNAP_PIC_INFO& result) {
    wire.GetOnly();
    wire.At(0, result.dwField0);
    wire.At(4, result.dwPictureLength);
    wire.At(8, result.dwField8);
    wire.At(32, result.dwField32);
    wire.Raw(52, MutableBytesAt(result.byPicture,
                                std::min<size_t>(result.dwPictureLength, sizeof result.byPicture)));
}

}  // namespace quorvex
