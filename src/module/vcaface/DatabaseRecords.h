// The maps leave a record's pointers alone.
#pragma once

#include <quorvex/face_records.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertDataBaseInfo(OnWire<128> wire, ZAFO_VCA_DATABASE_INFO& database);
void ConvertDataBaseFindCond(OnWire<16> wire, ZAFO_VCA_DATABASE_FIND_COND& cond);
void ConvertDataBaseDeleteCond(OnWire<76> wire, ZAFO_VCA_DATABASE_DELETE_COND& cond);
void ConvertFaceDBRecord(OnWire<280> wire, ZAFO_VCA_FACE_RECORD& record);
void ConvertFaceDBFastRecord(OnWire<292> wire, ZAFO_VCA_FACE_FAST_RECORD& record);
void ConvertFaceDBDeleteCond(OnWire<164> wire, ZAFO_VCA_FACE_DELETE_COND& cond);
void ConvertSnapDBRecord(OnWire<152> wire, ZAFO_VCA_SNAP_RECORD& record);
void ConvertSnapDBDeleteCond(OnWire<196> wire, ZAFO_VCA_SNAP_DELETE_COND& cond);
void ConvertFaceInquireCond(OnWire<204> wire, ZAFO_VCA_FACE_INQUIRE_COND& cond);
void ConvertFaceSearchCond(OnWire<328> wire, ZAFO_VCA_FACE_SEARCH_COND& cond);
void ConvertSnapSearchCond(OnWire<348> wire, ZAFO_VCA_SNAP_SEARCH_COND& cond);
void ConvertFaceInquireResult(OnWire<304> wire, ZAFO_VCA_FACE_INQUIRE_RESULT& result);
void ConvertFaceSearchResult(OnWire<308> wire, ZAFO_VCA_FACE_SEARCH_RESULT& result);
void ConvertSnapInquireResult(OnWire<212> wire, ZAFO_VCA_SNAP_INQUIRE_RESULT& result);
void ConvertSnapSearchResult(OnWire<220> wire, ZAFO_VCA_SNAP_SEARCH_RESULT& result);

}  // namespace quorvex
