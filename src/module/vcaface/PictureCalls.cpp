#include "module/vcaface/PictureCalls.h"

#include "base/session/CommandRunner.h"
#include "base/wire/TrailingPictures.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/vcaface/BlackListRecords.h"
#include "module/vcaface/DatabaseRecords.h"
#include "module/vcaface/PictureBuffer.h"

namespace quorvex {
namespace {

constexpr uint32_t kDetectImage = 0x115003;
constexpr uint32_t kGetBlackListPicture = 0x115005;
constexpr uint32_t kAddBlackList = 0x115006;
constexpr uint32_t kUpdateBlackList = 0x115007;
constexpr uint32_t kFindBackgroundPic = 0x115009;
constexpr uint32_t kGetFaceMatchPic = 0x11500D;
constexpr uint32_t kFastAddBlackList = 0x115010;
constexpr uint32_t kFastAddFaceDBRecord = 0x115017;
constexpr uint32_t kGetPictureModel = 0x11501C;
constexpr uint32_t kFindMatchPicture = 0x115025;

constexpr uint64_t kRequestLimit = uint64_t{1} << 31;

// Where a record keeps one picture.
template <typename Byte>
struct PictureSlot {
    uint32_t length;
    Byte** address;
};

// A record's pictures, in the order in which they travel.
template <typename Record>
requires requires(Record record) {
    record.pPicture;
}
auto SlotsOf(Record& record) {
    if constexpr (std::is_array_v<decltype(record.pPicture)>) {
        return std::vector{PictureSlot{record.dwPictureLength[0], &record.pPicture[0]},
                           PictureSlot{record.dwPictureLength[1], &record.pPicture[1]}};
    } else {
        return std::vector{PictureSlot{record.dwPictureLength, &record.pPicture}};
    }
}

template <typename Entry, size_t Count>
auto SlotsOf(Entry (&entries)[Count]) {
    std::vector<PictureSlot<uint8_t>> slots;
    for (Entry& entry : entries) {
        for (const auto& slot : SlotsOf(entry)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

auto SlotsOf(ZAFO_VCA_BLACKLIST_ENTRY& entry) {
    return SlotsOf(entry.struSlot);
}

auto SlotsOf(ZAFO_VCA_BLACKLIST_PICTURES& reply) {
    return SlotsOf(reply.struSlot);
}

auto SlotsOf(ZAFO_VCA_DETECT_IMAGE_RESULT& result) {
    return SlotsOf(result.struFace);
}

template <typename Record>
bool CountFits(const Record&) {
    return true;
}

bool CountFits(const ZAFO_VCA_BLACKLIST_PICTURES& reply) {
    return reply.dwPictureCount <= ZAFO_MAX_BLACKLIST_PICTURES;
}

bool CountFits(const ZAFO_VCA_DETECT_IMAGE_RESULT& result) {
    return result.dwFaceCount <= ZAFO_MAX_DETECTED_FACES;
}

template <typename Record>
Record AlignedCopy(const Record* source) {
    Record record;
    CopyBytes(MutableBytesOf(record), BytesAt(source, sizeof record));
    return record;
}

// The head, the record, and then its pictures.
template <size_t Size, typename Record>
std::optional<Buffer> BuildRequest(Buffer head, RecordMap<Size, Record> map, const Record* source,
                                   const char* logAs) {
    Record record = AlignedCopy(source);
    if (!Converter(map).ToWire(BytesOf(record), head)) return Failure();
    const auto slots = SlotsOf(record);
    uint64_t size = head.size();
    for (const auto& slot : slots) {
        size += slot.length;
    }
    if (size >= kRequestLimit) return Fail(ZAFO_ERR_PARAMETER);

    auto request = AllocatePictureBuffer(static_cast<size_t>(size), logAs);
    if (!request) return Failure();
    size_t at = CopyBytes(*request, head);
    for (const auto& slot : slots) {
        CopyBytes(MutableBytes(*request).subspan(at), BytesAt(*slot.address, slot.length));
        at += slot.length;
    }
    return request;
}

template <size_t Size, typename Record>
bool Upload(const Device& device, uint32_t command, Buffer head, RecordMap<Size, Record> map,
            const Record* record, const char* logAs) {
    const auto request = BuildRequest(std::move(head), map, record, logAs);
    return request && SimpleCommandToDvr(device, command, *request);
}

// Nothing is written to the caller's record or buffers until the whole reply has proved sound.
template <size_t Size, typename Record>
bool DeliverPictures(Bytes reply, RecordMap<Size, Record> map, Record* result) {
    Record received{};
    auto pictures = ReadBeforePictures(map, reply, received);
    if (!pictures) return Failure();
    if (!CountFits(received)) return Fail(ZAFO_ERR_BAD_DATA);
    const auto slots = SlotsOf(received);
    std::vector<Bytes> sources;
    sources.reserve(slots.size());
    for (const auto& slot : slots) {
        sources.push_back(BytesAt(pictures->Next(slot.length), slot.length));
    }
    if (!pictures->Result()) return Failure();

    Record given = AlignedCopy(result);
    const auto buffers = SlotsOf(given);
    for (size_t i = 0; i < slots.size(); ++i) {
        *slots[i].address = *buffers[i].address;
        CopyBytes(MutableBytesAt(*slots[i].address, slots[i].length), sources[i]);
    }
    CopyBytes(MutableBytesAt(result, sizeof received), BytesOf(received));
    return true;
}

template <size_t Size, typename Record>
bool Download(const Device& device, uint32_t command, Bytes request, RecordMap<Size, Record> map,
              Record* result, const char* logAs) {
    auto reply = AllocatePictureBuffer(ZAFO_FACE_PICTURE_BUFFER_SIZE, logAs);
    if (!reply) return Failure();
    const auto length = SimpleCommandToDvr(device, command, request, *reply);
    return length && DeliverPictures(Bytes(*reply).first(*length), map, result);
}

Buffer Word(uint32_t value) {
    return ByteWriter().U32(value).Take();
}

Buffer Word(int32_t value) {
    return Word(static_cast<uint32_t>(value));
}

struct BackgroundPicture {
    uint32_t dwPictureLength;
    uint8_t* pPicture;
};

void ConvertBackgroundPicture(OnWire<4> wire, BackgroundPicture& picture) {
    wire.At(0, picture.dwPictureLength);
}

void ConvertPictureModelRequest(OnWire<36> wire, ZAFO_VCA_PICTURE_MODEL& model) {
    wire.At(0, model, ConvertPictureModel);
}

}  // namespace

bool AddBlackList(const Device& device, int32_t channel, const ZAFO_VCA_BLACKLIST_ENTRY* entry) {
    return Upload(device, kAddBlackList, Word(channel), ConvertBlackListRecord, entry, __func__);
}

bool UpdateBlackList(const Device& device, int32_t channel, const ZAFO_VCA_BLACKLIST_ENTRY* entry) {
    return Upload(device, kUpdateBlackList, Word(channel), ConvertBlackListRecord, entry, __func__);
}

bool FastAddBlackList(const Device& device, int32_t channel, const ZAFO_VCA_BLACKLIST_FAST_ENTRY* entry) {
    return Upload(device, kFastAddBlackList, Word(channel), ConvertBlackListFastRecord, entry, __func__);
}

bool FastAddFaceDBRecord(const Device& device, uint32_t databaseId, const ZAFO_VCA_FACE_FAST_RECORD* record) {
    return Upload(device, kFastAddFaceDBRecord, Word(databaseId), ConvertFaceDBFastRecord, record, __func__);
}

bool GetBlackListPicture(const Device& device, uint32_t entryId, ZAFO_VCA_BLACKLIST_PICTURES* result) {
    return Download(device, kGetBlackListPicture, Word(entryId), ConvertBlackListPicReply, result, __func__);
}

bool DetectImage(const Device& device, const ZAFO_VCA_DETECT_IMAGE_COND* cond,
                 ZAFO_VCA_DETECT_IMAGE_RESULT* result) {
    const auto request = BuildRequest({}, ConvertDetectImageCond, cond, "SendFDImage");
    return request &&
           Download(device, kDetectImage, *request, ConvertDetectImageResult, result, "RecvFDImage");
}

bool FindBackgroundPic(const Device& device, int32_t channel, uint8_t* picture, uint32_t* length) {
    BackgroundPicture result{.pPicture = picture};
    if (!Download(device, kFindBackgroundPic, Word(channel), ConvertBackgroundPicture, &result, __func__))
        return Failure();
    CopyBytes(MutableBytesAt(length, sizeof *length), BytesOf(result.dwPictureLength));
    return true;
}

bool GetPictureModel(const Device& device, const ZAFO_VCA_PICTURE_MODEL* cond,
                     ZAFO_VCA_MODEL_PICTURES* result) {
    const auto request = ToWire(ConvertPictureModelRequest, AlignedCopy(cond));
    return request &&
           Download(device, kGetPictureModel, *request, ConvertPictureModelReply, result, __func__);
}

bool GetFaceMatchPic(const Device& device, const ZAFO_VCA_FACE_MATCH_PIC_COND* cond,
                     ZAFO_VCA_FACE_MATCH_PICTURES* result) {
    const auto request = ToWire(ConvertFaceMatchPicCond, AlignedCopy(cond));
    return request &&
           Download(device, kGetFaceMatchPic, *request, ConvertFaceMatchPicReply, result, __func__);
}

bool FindMatchPicture(const Device& device, const ZAFO_VCA_MATCH_PIC_COND* cond,
                      ZAFO_VCA_MATCH_PICTURE* result) {
    const auto request = ToWire(ConvertMatchPicCond, AlignedCopy(cond));
    return request && Download(device, kFindMatchPicture, *request, ConvertMatchPicReply, result, __func__);
}

}  // namespace quorvex
