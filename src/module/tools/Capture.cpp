#include "module/tools/Capture.h"

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"
#include "jorm/Types.h"
#include "module/alarm/records/CaptureAlarms.h"

namespace quorvex {
namespace {

constexpr DeviceCommand kCommandManualSnap{0x1110AA, Pace::Slower};
constexpr uint32_t kCommandGetHistoricData = 0x140004;
constexpr size_t kMaxReplySize = 2 * 1024 * 1024;

// A reply, and its record, which points into it.
struct Capture {
    Buffer reply;
    ZAFO_DVR_SNAP_RESULT record{};

    bool Fetch(const char* name, const Device& device, DeviceCommand command, Bytes body, SnapLengths rule) {
        try {
            reply.resize(kMaxReplySize);
        } catch (const std::bad_alloc&) {
            LogError("%s alloc memory failed[syserr: %d]", name, JORM_GetLastError());
            return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
        }
        const auto length = SimpleCommandToDvr(device, command, body, reply);
        if (!length) return Failure();
        reply.resize(*length);
        if (*length < kSnapRecordSize)
            SetLastError(ZAFO_ERR_BAD_DATA);
        else if (ConvertSnapResult2800(reply, record, rule))
            return true;
        LogError("%s picture data error[%d]", name, static_cast<int32_t>(*length));
        return Failure();
    }

    // Returns the caller's record with this one's fields.
    ZAFO_DVR_SNAP_RESULT MergedInto(const ZAFO_DVR_SNAP_RESULT* target) const {
        ZAFO_DVR_SNAP_RESULT merged;
        std::memcpy(&merged, target, sizeof merged);
        CopySnapResult2800(merged, record);
        return merged;
    }
};

// The record's pointers are const for the sake of alarms. Here they name the caller's buffers.
void CopyPicture(const uint8_t* target, const uint8_t* source, uint32_t length) {
    if (target && source) std::memcpy(const_cast<uint8_t*>(target), source, length);
}

}  // namespace

Buffer JpegRequest(int32_t channel, const ZAFO_DVR_JPEG_PARAM* param) {
    ZAFO_DVR_JPEG_PARAM picture;
    std::memcpy(&picture, param, sizeof picture);
    return ByteWriter().I32(channel).U16(picture.wPictureSize).U16(picture.wQuality).Take();
}

bool ManualSnap(const Device& device, Bytes condition, ZAFO_DVR_SNAP_RESULT* target) {
    Capture capture;
    if (!capture.Fetch("ManualSnap", device, kCommandManualSnap, condition, SnapLengths::MustFit))
        return Failure();
    ZAFO_DVR_SNAP_RESULT result = capture.MergedInto(target);
    result.byField59 = capture.record.byField59;
    CopyPicture(result.pPicture1, capture.record.pPicture1, result.dwPictureLength1);
    CopyPicture(result.pPicture2, capture.record.pPicture2, result.dwPictureLength2);
    std::memcpy(target, &result, sizeof result);
    return true;
}

bool GetHistoricData(const Device& device, int32_t channel, ZAFO_DVR_SNAP_RESULT* target) {
    Capture capture;
    if (!capture.Fetch("GetHistoricData", device, kCommandGetHistoricData, ByteWriter().I32(channel).View(),
                       SnapLengths::MustAddUp))
        return Failure();
    const ZAFO_DVR_SNAP_RESULT result = capture.MergedInto(target);
    CopyPicture(result.pPicture1, capture.record.pPicture1, result.dwPictureLength1);
    CopyPicture(result.pPicture2, capture.record.pPicture2, result.dwPictureLength2);
    CopyPicture(result.pPicture4, capture.record.pPicture4, result.dwPictureLength4);
    CopyPicture(result.pPicture5, capture.record.pPicture5, result.dwPictureLength5);
    CopyPicture(result.pPicture6, capture.record.pPicture6, result.dwPictureLength6);
    std::memcpy(target, &result, sizeof result);
    return true;
}

}  // namespace quorvex
