#include "module/vcaface/FaceSearchSession.h"

#include "base/wire/TrailingPictures.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/vcaface/DatabaseRecords.h"
#include "module/vcaface/PictureBuffer.h"

namespace quorvex {
namespace {

constexpr uint32_t kStatusFinished = 1;
constexpr uint32_t kStatusProgress = 2;
constexpr uint32_t kStatusResult = 20;
constexpr uint32_t kStatusTotal = 160;

template <size_t Size, typename Result>
std::optional<Buffer> JoinWithPicture(RecordMap<Size, Result> map, Bytes payload, const char* logAs) {
    Result result{};
    auto pictures = ReadBeforePictures(map, payload, result);
    if (!pictures) return Failure();
    const Bytes picture = BytesAt(pictures->Next(result.dwPictureLength), result.dwPictureLength);
    if (!pictures->Result()) return Failure();

    auto joined = AllocatePictureBuffer(sizeof result + picture.size(), logAs);
    if (!joined) return Failure();
    const MutableBytes room = MutableBytes(*joined).subspan(sizeof result);
    if (CopyBytes(room, picture) > 0) result.pPicture = room.data();
    CopyBytes(*joined, BytesOf(result));
    return joined;
}

template <auto Map>
std::optional<Buffer> ConvertResult(Bytes payload, const char* logAs) {
    return JoinWithPicture(Map, payload, logAs);
}

}  // namespace

constexpr FaceSearchKind kInquireFaceDBRecord{0x115018, kMap<ConvertFaceInquireCond>,
                                              ConvertResult<ConvertFaceInquireResult>,
                                              "ProcessInquireFaceData"};
constexpr FaceSearchKind kSearchFaceDB{0x11501B, kMap<ConvertFaceSearchCond>,
                                       ConvertResult<ConvertFaceSearchResult>, "ProcessSearchFaceData"};
constexpr FaceSearchKind kInquireSnapDBRecord{
    0x115022, kMap<ConvertSnapDBRecord>, ConvertResult<ConvertSnapInquireResult>, "ProcessInquireSnapData"};
constexpr FaceSearchKind kSearchSnapDB{0x115024, kMap<ConvertSnapSearchCond>,
                                       ConvertResult<ConvertSnapSearchResult>, "ProcessSearchSnapData"};

bool CFaceSearchSession::Start(const FaceSearchKind& kind, Bytes request, ZAFO_DB_SEARCH_CALLBACK callback,
                               void* user) {
    m_kind = &kind;
    m_onResult.Set(callback, user);
    const auto onData = [this](Bytes packet) {
        // A packet without a status is passed over like any other short one.
        if (const auto frame = Frame::Parse(packet)) ProcessFaceSearchData(*frame);
    };
    return m_link.Open(kind.command, request) &&
           m_link.Receive({.onData = onData, .onLost = [this](uint32_t) { End(ZAFO_DB_SEARCH_FAILED); }});
}

void CFaceSearchSession::ProcessFaceSearchData(const Frame& frame) {
    LogDebug("ProcessFaceSearchData nStatus  = %d", static_cast<int>(frame.code));
    ByteReader reader = frame.Reader();
    const uint32_t value = reader.U32();
    switch (frame.code) {
    case kStatusFinished: return End(ZAFO_DB_SEARCH_FINISHED);
    case kStatusResult: return DeliverResult(frame.payload);
    case kStatusProgress:
        if (reader.Ok()) m_progress = value;
        return;
    case kStatusTotal:
        if (reader.Ok()) m_total = value;
        return;
    default: LogError("[%d] FaceSearch unknown status[%d]", Handle(), static_cast<int>(frame.code));
    }
}

void CFaceSearchSession::DeliverResult(Bytes payload) {
    const auto result = m_kind->convertResult(payload, m_kind->logAs);
    if (result) m_onResult(Handle(), 0U, m_total, result->data(), static_cast<uint32_t>(result->size()));
}

// The handle stays valid, with this progress, until the application stops it.
void CFaceSearchSession::End(uint32_t progress) {
    m_link.Mute();
    m_progress = progress;
    LogDebug("WaitForFaceSearchFiniThread LinkClose");
    m_link.Close();
    LogDebug("WaitForFaceSearchFiniThread Exit");
}

std::optional<Buffer> FaceSearchRequest(const FaceSearchKind& kind, std::optional<uint32_t> databaseId,
                                        Bytes condition) {
    Buffer request = databaseId ? ByteWriter().U32(*databaseId).Take() : Buffer();
    if (!kind.condition.ToWire(condition, request)) return Failure();
    return request;
}

std::optional<int32_t> StartFaceSearch(const Device& device, const FaceSearchKind& kind, Bytes request,
                                       ZAFO_DB_SEARCH_CALLBACK callback, void* user) {
    return StartSession<CFaceSearchEngine>(device, kind, request, callback, user);
}

}  // namespace quorvex
