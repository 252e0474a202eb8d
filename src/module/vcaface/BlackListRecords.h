// The maps leave a record's pointers alone.
#pragma once

#include <quorvex/face_records.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertFaceDBPerson(OnWire<88> wire, ZAFO_VCA_PERSON& person);
void ConvertFaceDBQueryPerson(OnWire<98> wire, ZAFO_VCA_QUERY_PERSON& person);
void ConvertPictureModel(OnWire<16> wire, ZAFO_VCA_PICTURE_MODEL& model);
void ConvertBlackListInfo(OnWire<176> wire, ZAFO_VCA_BLACKLIST_INFO& info);
void ConvertBlackListRecord(OnWire<504> wire, ZAFO_VCA_BLACKLIST_ENTRY& entry);
void ConvertBlackListFastRecord(OnWire<312> wire, ZAFO_VCA_BLACKLIST_FAST_ENTRY& entry);
void ConvertBlackListSearchCond(OnWire<140> wire, ZAFO_VCA_BLACKLIST_COND& cond);
void ConvertBlackListPicReply(OnWire<308> wire, ZAFO_VCA_BLACKLIST_PICTURES& reply);
void ConvertDetectImageCond(OnWire<144> wire, ZAFO_VCA_DETECT_IMAGE_COND& cond);
void ConvertDetectImageResult(OnWire<1112> wire, ZAFO_VCA_DETECT_IMAGE_RESULT& result);
void ConvertFaceMatchPicCond(OnWire<36> wire, ZAFO_VCA_FACE_MATCH_PIC_COND& cond);
void ConvertFaceMatchPicReply(OnWire<32> wire, ZAFO_VCA_FACE_MATCH_PICTURES& reply);
void ConvertPictureModelReply(OnWire<28> wire, ZAFO_VCA_MODEL_PICTURES& reply);
void ConvertMatchPicCond(OnWire<80> wire, ZAFO_VCA_MATCH_PIC_COND& cond);
void ConvertMatchPicReply(OnWire<84> wire, ZAFO_VCA_MATCH_PICTURE& reply);
void ConvertPicSearchCond(OnWire<64> wire, ZAFO_DVR_SNAP_PIC_COND& cond);
void ConvertAdvancePicSearchCond(OnWire<120> wire, ZAFO_DVR_SNAP_PIC_ADVANCED_COND& cond);
void ConvertPicSearchResult(OnWire<6196> wire, ZAFO_DVR_SNAP_PIC_INFO& result);

}  // namespace quorvex
