#include "module/config/mobile/SmsList.h"

#include "base/error/LastError.h"
#include "base/wire/DeviceRequest.h"
#include "jorm/bytes/ByteReader.h"
#include "module/config/mobile/MobileRecords.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandGetSmsList = 0x111307;
constexpr Converter kItem = kMap<ConvertSmsItem>;
constexpr size_t kReplyLimit = 10240;
constexpr size_t kHeadSize = 16;
constexpr size_t kCountOffset = 4;
constexpr size_t kMaxItems = (kReplyLimit - kHeadSize) / kItem.WireSize();

ZAFO_DVR_SMS_LIST CopyOf(const ZAFO_DVR_SMS_LIST* list) {
    ZAFO_DVR_SMS_LIST copy{};
    CopyBytes(MutableBytesOf(copy), BytesAt(list, sizeof copy));
    return copy;
}

}  // namespace

bool HasItemBuffer(const ZAFO_DVR_SMS_LIST* list) {
    return CopyOf(list).pItems ? true : Fail(ZAFO_ERR_PARAMETER);
}

bool GetSmsList(const Device& device, const ZAFO_DVR_TIME_COMPACT* start, const ZAFO_DVR_TIME_COMPACT* stop,
                ZAFO_DVR_SMS_LIST* list) {
    ZAFO_DVR_SMS_LIST copy = CopyOf(list);
    auto reply = DeviceRequest(device, kCommandGetSmsList)
                     .Record(ConvertSmsTime, start)
                     .Record(ConvertSmsTime, stop)
                     .ReadUpTo(kReplyLimit);
    if (!reply) return Failure();
    if (reply->size() < kHeadSize) reply->resize(kHeadSize);

    copy.dwSize = sizeof copy;
    copy.dwCount = ByteReader(*reply).At(kCountOffset).U32();
    CopyBytes(MutableBytesAt(list, sizeof copy), BytesOf(copy));
    // The count tells the caller how large a buffer to offer; the buffer must have room to spare.
    if (copy.dwCount > kMaxItems) return Fail(ZAFO_ERR_BAD_DATA);
    if (copy.dwCount * kItem.ClientSize() >= copy.dwBufferSize) return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);
    return kItem.ListFromWire(Bytes(*reply).subspan(kHeadSize), copy.dwCount,
                              MutableBytesAt(copy.pItems, copy.dwBufferSize));
}

}  // namespace quorvex
