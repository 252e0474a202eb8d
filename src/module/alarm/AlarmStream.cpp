#include "module/alarm/AlarmStream.h"

#include <algorithm>
#include <utility>

#include "base/error/LastError.h"
#include "base/protocol/Frame.h"
#include "base/sdklog/SdkLog.h"
#include "module/alarm/records/CaptureAlarms.h"

namespace quorvex {
namespace {

// The types that need more than their row.
enum ALARM_UPLOAD_TYPE : uint32_t {
    kTypeIdle = 0x02,
    kTypeSnapResult = 0x17,
    kType1102 = 0x66,
    kTypeUnused = 0x6B,
    kType1127 = 0x89,
    kType3050 = 0xAA,
    kType3051 = 0xAB,
    kTypePicturePiece = 0x20001,
    kTypePictureEnd = 0x20002,
};

constexpr size_t kSize1102 = 176;
constexpr size_t kSize3050 = 756;
constexpr size_t kSize3051 = 368;

constexpr size_t kAnnouncedLengthAt = 52;
constexpr size_t kTooLongToAssemble = 0xA00000;
constexpr size_t kPieceHeadSize = 20;

struct LinkRow {
    uint32_t type;
    int32_t command;
    OnRefusal onRefusal = OnRefusal::Drop;
};

constexpr LinkRow kRows[] = {
    {0x14, ZAFO_MESSAGE_ALARM},
    {0x41, ZAFO_MESSAGE_1150},
    {0x42, ZAFO_MESSAGE_1151},
    {0x66, ZAFO_MESSAGE_1102},
    {0x67, ZAFO_MESSAGE_1103},
    {0x68, ZAFO_MESSAGE_ALARM_V30},
    {0x69, ZAFO_MESSAGE_IP_ALARM},
    {0x6A, ZAFO_MESSAGE_IP_ALARM_V31},
    {0x6C, ZAFO_MESSAGE_AUX_ALARM},
    {0x6E, ZAFO_MESSAGE_1104},
    {0x78, ZAFO_MESSAGE_1110},
    {0x79, ZAFO_MESSAGE_1111},
    {0x7B, ZAFO_MESSAGE_1106},
    {0x7C, ZAFO_MESSAGE_1107, OnRefusal::DeliverBlank},
    {0x7D, ZAFO_MESSAGE_FACE_SNAP},
    {0x7E, ZAFO_MESSAGE_1115},
    {0x7F, ZAFO_MESSAGE_FACE_SNAP_MATCH},
    {0x80, ZAFO_MESSAGE_1113},
    {0x81, ZAFO_MESSAGE_1114},
    {0x82, ZAFO_MESSAGE_1105},
    {0x83, ZAFO_MESSAGE_SENSOR_1120, OnRefusal::DeliverBlank},
    {0x84, ZAFO_MESSAGE_SENSOR_1121, OnRefusal::DeliverBlank},
    {0x85, ZAFO_MESSAGE_1122, OnRefusal::DeliverBlank},
    {0x86, ZAFO_MESSAGE_1123, OnRefusal::DeliverBlank},
    {0x87, ZAFO_MESSAGE_1125},
    {0x88, ZAFO_MESSAGE_1126},
    {0x89, ZAFO_MESSAGE_1127},
    {0x8A, ZAFO_MESSAGE_1128},
    {0x8B, ZAFO_MESSAGE_1129},
    {0x8C, ZAFO_MESSAGE_GPS},
    {0x8E, ZAFO_MESSAGE_TEXT_ALARM},
    {0x8F, ZAFO_MESSAGE_TEXT_ALARM_V30},
    {0x90, ZAFO_MESSAGE_DEFEND_DEV},
    {0x91, ZAFO_MESSAGE_4005},
    {0x96, ZAFO_MESSAGE_5000},
    {0x97, ZAFO_MESSAGE_5001, OnRefusal::DeliverBlank},
    {0xAA, ZAFO_MESSAGE_3050},
    {0xAB, ZAFO_MESSAGE_3051},
    {0xAC, ZAFO_MESSAGE_VQD_DIAGNOSE},
    {0xAD, ZAFO_MESSAGE_3057},
    {0xAE, ZAFO_MESSAGE_4500},
    {0xB4, ZAFO_MESSAGE_4520},
};

bool IsBehaviourResult(uint32_t type) {
    constexpr uint32_t kTypes[] = {0x66, 0x67, 0x78, 0x79, 0x7E, 0x80, 0x81};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

bool PassesTypeCheck(uint32_t type, Bytes body) {
    if (type == kType3050) return body.size() > kSize3050;
    if (type == kType3051) return body.size() == kSize3051;
    if (const uint32_t size = ByteReader(body).U32(); type == kType1102 && size != kSize1102) {
        LogInfo("BEHAVIOR result version mismatch!recv[%d] stru[%d]", static_cast<int>(size),
                static_cast<int>(kSize1102));
        return false;
    }
    return true;
}

}  // namespace

bool AlarmStream::ProcessAlarm(Bytes packet) {
    const std::optional<Frame> frame = Frame::Parse(packet);
    if (!frame) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    const uint32_t totalLength = ByteReader(packet).U32();
    LogDebug("Recv Data length:%d, alarm length:%d, status:%d", static_cast<int>(packet.size()),
             static_cast<int>(totalLength), static_cast<int>(frame->code));

    if (frame->code == kType3050) m_outlet.acknowledge(kType3050, totalLength);
    switch (frame->code) {
    case kTypeIdle:
    case kTypeUnused: return true;
    case kTypeSnapResult: return BeginPicture(frame->payload);
    case kTypePicturePiece: return AddPiece(frame->payload);
    case kTypePictureEnd: return EndPicture();
    default: return ProcessRecord(frame->code, frame->payload);
    }
}

bool AlarmStream::ProcessRecord(uint32_t type, Bytes body) {
    const auto row =
        std::find_if(std::begin(kRows), std::end(kRows), [&](const LinkRow& r) { return r.type == type; });
    if (row == std::end(kRows)) {
        LogDebug("[%d] Unknown alarm type[%d]!", m_handle, static_cast<int>(type));
        return false;
    }
    if (IsBehaviourResult(type))
        LogDebug("[%d] FormatMsgHeader nCommand %#x", m_handle, static_cast<unsigned>(row->command));
    if (!PassesTypeCheck(type, body)) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    if (!Deliver(row->command, ReadAlarm(row->command, body, row->onRefusal))) return Failure();
    if (type == kType1127) m_outlet.answer(AnswerTo1127(body));
    return true;
}

bool AlarmStream::BeginPicture(Bytes body) {
    m_assembly.reset();
    if (body.size() != kSnapRecordSize) return ProcessPictureAlarm(body);
    const size_t announced = ByteReader(body).At(kAnnouncedLengthAt).U32();
    if (announced == 0 || announced >= kTooLongToAssemble)
        return Deliver(ZAFO_MESSAGE_SNAP, ReadSnapRecordAlone(body));
    m_assembly = Assembly{.bytes = Buffer(body.begin(), body.end()), .missing = announced, .nextSequence = 1};
    return true;
}

bool AlarmStream::AddPiece(Bytes body) {
    if (!m_assembly) return true;
    ByteReader reader(body);
    const uint32_t sequence = reader.U32();
    const size_t length = reader.U32();
    const Bytes piece = reader.At(kPieceHeadSize).Rest();
    if (!reader.Ok() || sequence != m_assembly->nextSequence || length != piece.size() ||
        length > m_assembly->missing) {
        m_assembly.reset();
        return Fail(ZAFO_ERR_BAD_DATA);
    }
    m_assembly->bytes.insert(m_assembly->bytes.end(), piece.begin(), piece.end());
    m_assembly->missing -= length;
    ++m_assembly->nextSequence;
    return true;
}

bool AlarmStream::EndPicture() {
    const std::optional<Assembly> assembly = std::exchange(m_assembly, std::nullopt);
    if (!assembly || assembly->missing != 0) return Fail(ZAFO_ERR_BAD_DATA);
    return ProcessPictureAlarm(assembly->bytes);
}

bool AlarmStream::ProcessPictureAlarm(Bytes result) {
    return Deliver(ZAFO_MESSAGE_SNAP, ReadAlarm(ZAFO_MESSAGE_SNAP, result));
}

bool AlarmStream::Deliver(int32_t command, const std::optional<AlarmMessage>& message) {
    if (message) m_outlet.deliver(command, message->bytes);
    return message.has_value();
}

}  // namespace quorvex
