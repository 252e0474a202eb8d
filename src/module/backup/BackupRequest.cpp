#include "module/backup/BackupRequest.h"

#include <quorvex/backup.h>

#include "base/error/LastError.h"
#include "base/wire/Converter.h"
#include "module/vod/RecordingRecords.h"

namespace quorvex {
namespace {

void ConvertFile(OnWire<80> wire, ZAFO_DVR_BACKUP_FILE& file) {
    wire.Text(0, std::span(file.sFileName).first(32));
    wire.Seconds(32, file.struStartTime, WireMap::Zone::Local);
    wire.Seconds(36, file.struStopTime, WireMap::Zone::Local);
    wire.At(40, file.dwField148);
    wire.Text(44, file.sField152);
    wire.At(76, file.byField184);
}

void ConvertByName(OnWire<1672> wire, ZAFO_DVR_BACKUP_NAME_COND& condition) {
    wire.At(0, condition.dwField0);
    wire.At(4, condition.struFile, ConvertFile);
    wire.At(1604, condition.byField3764);
    wire.At(1636, condition.byField3796);
    wire.At(1637, condition.byField3797);
}

void ConvertByTime(OnWire<124> wire, ZAFO_DVR_BACKUP_TIME_COND& condition) {
    wire.At(0, condition.dwField0);
    wire.At(4, condition.struStartTime);
    wire.At(28, condition.struStopTime);
    wire.At(52, condition.byField52);
    wire.At(84, condition.byField84);
    wire.At(86, condition.byField85);
    wire.At(87, condition.byField86);
}

void ConvertPictureSlot(OnWire<144> wire, ZAFO_DVR_PICTURE_SEARCH_RET& picture) {
    wire.At(0, picture, ConvertFileTimeRecord);
}

void ConvertPictures(OnWire<7276> wire, ZAFO_DVR_BACKUP_PICTURE_COND& condition) {
    wire.SizeWord(condition, kUncheckedHead);
    wire.At(4, condition.dwField4);
    wire.At(8, condition.struPicture, ConvertPictureSlot);
    wire.At(7208, condition.byField8208);
    wire.At(7241, condition.byField8241);
}

void ConvertResumeEntry(OnWire<80> wire, ZAFO_DVR_INQUEST_RESUME_ENTRY& entry) {
    wire.At(0, entry.dwField0);
    wire.At(48, entry.byField48);
    wire.At(49, entry.byField49);
    wire.At(50, entry.wField50);
    wire.At(52, entry.dwField52);
}

void ConvertResume(OnWire<364> wire, ZAFO_DVR_INQUEST_RESUME_COND& condition) {
    if (condition.dwField0 != 1 && condition.dwField0 != 2) wire.Refuse();
    wire.At(0, condition.dwField0);
    wire.At(4, condition.struEntry, ConvertResumeEntry);
}

void ConvertKind5(OnWire<196> wire, ZAFO_DVR_BACKUP_KIND5_COND& condition) {
    wire.SizeWord(condition, kUncheckedHead);
    wire.At(4, condition.byField4);
    wire.At(36, condition.byField36);
    wire.At(164, condition.byField164);
    wire.At(165, condition.byField165);
}

constexpr struct {
    uint32_t kind;
    uint32_t command;
    Converter record;
} kKinds[] = {
    {ZAFO_BACKUP_BY_NAME, 0x1110e0, kMap<ConvertByName>},
    {ZAFO_BACKUP_BY_TIME, 0x1110e1, kMap<ConvertByTime>},
    {ZAFO_BACKUP_PICTURES, 0x1110e2, kMap<ConvertPictures>},
    {ZAFO_BACKUP_INQUEST_RESUME, 0x30d2c, kMap<ConvertResume>},
    {ZAFO_BACKUP_KIND5, 0x116118, kMap<ConvertKind5>},
};

}  // namespace

std::optional<BackupRequest> BuildBackupRequest(uint32_t kind, Bytes record) {
    for (const auto& row : kKinds) {
        if (row.kind != kind || row.record.ClientSize() != record.size()) continue;
        BackupRequest request{row.command, {}};
        if (!row.record.ToWire(record, request.body)) return Failure();
        return request;
    }
    return Fail(ZAFO_ERR_PARAMETER);
}

}  // namespace quorvex
