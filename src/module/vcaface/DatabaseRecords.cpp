#include "module/vcaface/DatabaseRecords.h"

#include "module/vcaface/BlackListRecords.h"

namespace quorvex {
namespace {

void ConvertSearchSubject(OnWire<20> wire, ZAFO_VCA_SEARCH_SUBJECT& subject) {
    wire.At(0, subject.dwMode);
    if (subject.dwMode == ZAFO_SEARCH_BY_MODEL) wire.At(4, subject.uBy.struModel, ConvertPictureModel);
    if (subject.dwMode == ZAFO_SEARCH_BY_WORDS) wire.At(4, subject.uBy.dwWord);
}

}  // namespace

void ConvertDataBaseInfo(OnWire<128> wire, ZAFO_VCA_DATABASE_INFO& database) {
    wire.SizeWord(database);
    wire.At(4, database.dwField4);
    wire.At(8, database.dwField8);
    wire.At(12, database.sField12);
    wire.At(44, database.sField44);
}

void ConvertDataBaseFindCond(OnWire<16> wire, ZAFO_VCA_DATABASE_FIND_COND& cond) {
    wire.SetOnly();
    wire.At(0, cond.dwField0);
}

void ConvertDataBaseDeleteCond(OnWire<76> wire, ZAFO_VCA_DATABASE_DELETE_COND& cond) {
    wire.SizeWord(cond);
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
}

void ConvertFaceDBRecord(OnWire<280> wire, ZAFO_VCA_FACE_RECORD& record) {
    wire.SizeWord(record);
    wire.At(4, record.dwField4);
    wire.At(8, record.struPerson, ConvertFaceDBPerson);
    wire.At(116, record.struModel, ConvertPictureModel);
    wire.At(152, record.sField160);
    wire.At(184, record.sField192);
}

void ConvertFaceDBFastRecord(OnWire<292> wire, ZAFO_VCA_FACE_FAST_RECORD& record) {
    wire.SizeWord(record);
    wire.At(4, record.struPerson, ConvertFaceDBPerson);
    wire.At(112, record.byField112);
    wire.At(208, record.dwPictureLength);
}

namespace {

// A deletion names one record, or what the records to go match.
template <typename Cond, size_t Size, typename Match>
void MapDeleteCond(WireMap& wire, Cond& cond, RecordMap<Size, Match> mapMatch) {
    wire.SetOnly();
    wire.At(0, cond.dwMode);
    if (cond.dwMode == ZAFO_DELETE_BY_ID) wire.At(4, cond.uBy.dwRecordID);
    if (cond.dwMode == ZAFO_DELETE_BY_MATCH) wire.At(4, cond.uBy.struMatch, mapMatch);
}

}  // namespace

void ConvertFaceDBDeleteCond(OnWire<164> wire, ZAFO_VCA_FACE_DELETE_COND& cond) {
    MapDeleteCond(wire, cond, ConvertFaceDBQueryPerson);
}

void ConvertSnapDBRecord(OnWire<152> wire, ZAFO_VCA_SNAP_RECORD& record) {
    wire.SetOnly();
    wire.At(0, record.dwField0);
    wire.At(52, record.byField52);
}

void ConvertSnapDBDeleteCond(OnWire<196> wire, ZAFO_VCA_SNAP_DELETE_COND& cond) {
    MapDeleteCond(wire, cond, ConvertSnapDBRecord);
}

void ConvertFaceInquireCond(OnWire<204> wire, ZAFO_VCA_FACE_INQUIRE_COND& cond) {
    wire.SetOnly();
    wire.At(0, cond.dwField0);
    wire.At(4, cond.struPerson, ConvertFaceDBQueryPerson);
}

void ConvertFaceSearchCond(OnWire<328> wire, ZAFO_VCA_FACE_SEARCH_COND& cond) {
    wire.SetOnly();
    wire.At(0, cond.dwField0);
    wire.At(4, cond.struPerson, ConvertFaceDBQueryPerson);
    wire.At(124, cond.struSubject, ConvertSearchSubject);
    wire.At(244, cond.dwField244);
    wire.At(248, cond.wField248);
}

void ConvertSnapSearchCond(OnWire<348> wire, ZAFO_VCA_SNAP_SEARCH_COND& cond) {
    wire.SetOnly();
    wire.At(0, cond.dwField0);
    wire.At(56, cond.byField56);
    wire.At(80, cond.byField80);
    wire.At(144, cond.struSubject, ConvertSearchSubject);
    wire.At(264, cond.dwField264);
    wire.At(268, cond.wField268);
}

void ConvertFaceInquireResult(OnWire<304> wire, ZAFO_VCA_FACE_INQUIRE_RESULT& result) {
    wire.GetOnly();
    wire.SizeWord(result);
    wire.At(4, result.dwField4);
    wire.At(8, result.dwField8);
    wire.At(12, result.struPerson, ConvertFaceDBPerson);
    wire.At(120, result.sField120);
    wire.At(152, result.sField152);
    wire.At(216, result.dwField216);
    wire.At(220, result.dwPictureLength);
}

void ConvertFaceSearchResult(OnWire<308> wire, ZAFO_VCA_FACE_SEARCH_RESULT& result) {
    wire.GetOnly();
    wire.SizeWord(result);
    wire.At(4, result.dwField4);
    wire.At(8, result.dwField8);
    wire.At(12, result.struPerson, ConvertFaceDBPerson);
    wire.At(120, result.sField120);
    wire.At(152, result.sField152);
    wire.Thousandths16(216, result.fField216);
    wire.At(220, result.dwField220);
    wire.At(224, result.dwPictureLength);
}

void ConvertSnapInquireResult(OnWire<212> wire, ZAFO_VCA_SNAP_INQUIRE_RESULT& result) {
    wire.GetOnly();
    wire.SizeWord(result);
    wire.At(4, result.dwField4);
    wire.At(8, result.dwField8);
    wire.At(12, result.dwField12);
    wire.At(36, result.byField36);
    wire.At(60, result.sField60);
    wire.At(92, result.sField92);
    wire.At(124, result.dwField124);
    wire.At(128, result.dwPictureLength);
}

void ConvertSnapSearchResult(OnWire<220> wire, ZAFO_VCA_SNAP_SEARCH_RESULT& result) {
    wire.GetOnly();
    wire.SizeWord(result);
    wire.At(4, result.dwField4);
    wire.At(8, result.dwField8);
    wire.At(12, result.dwField12);
    wire.At(36, result.byField36);
    wire.At(60, result.sField60);
    wire.At(92, result.sField92);
    wire.Thousandths16(124, result.fField124);
    wire.At(128, result.dwField128);
    wire.At(132, result.dwPictureLength);
}

}  // namespace quorvex
