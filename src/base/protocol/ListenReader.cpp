#include "base/protocol/ListenReader.h"

#include "base/error/LastError.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/PushHeader.h"
#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Event.h"
#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {
namespace {

constexpr size_t kWordSize = 4;
constexpr size_t kMaxPushBody = 3 << 20;
constexpr size_t kMaxFrame = 6 << 20;

bool IsKeepAlive(Bytes frame) {
    return frame.size() >= 7 && frame[4] == 0xFF && frame[6] == 2;
}

}  // namespace

bool ListenReader::Read() {
    do {
        m_message.Clear();
        if (m_stop.IsSet() || !ReadUpTo(kWordSize)) return false;
        if (IsPush()) return ReadPushRequest();
        if (!ReadFrame()) return false;
    } while (IsKeepAlive(Message()));
    return true;
}

bool ListenReader::IsPush() const {
    return StartsWithPushMagic(Message());
}

bool ListenReader::ReadPushRequest() {
    if (!ReadUpTo(PUSH_HEADER::kPrefixSize)) return false;
    const auto headLength = PushHeadLength(Message());
    if (!headLength) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    if (!ReadUpTo(*headLength)) return false;

    const uint32_t bodyLength = ByteReader(Message()).At(*headLength - kWordSize).U32();
    if (bodyLength < kWordSize || bodyLength > kMaxPushBody) {
        LogError("518-TCPServerMessProc fatal head data error[%d]", static_cast<int>(bodyLength));
        return Fail(ZAFO_ERR_RECEIVE);
    }
    // The longer header of a later version is cut to the form that the receivers know.
    const Buffer header =
        ByteWriter().Append(Message().first(PUSH_HEADER::kSize - kWordSize)).U32(bodyLength).Take();
    m_message.Clear();
    m_message.Append(header);
    return ReadUpTo(PUSH_HEADER::kSize + bodyLength, "518-");
}

bool ListenReader::ReadFrame() {
    ByteReader reader(Message());
    const uint32_t length = m_bigEndianLength ? reader.U32() : reader.LittleU32();
    if (length < kWordSize || length > kMaxFrame) {
        LogError("TCPServerMessProc fatal head data error[%d]", static_cast<int>(length));
        return Fail(ZAFO_ERR_RECEIVE);
    }
    return ReadUpTo(length);
}

bool ListenReader::ReadUpTo(size_t size, const char* logPrefix) {
    if (ReceiveHeld(m_socket, m_message, size, Deadline(GetGlobalCtrl().GetRecvTimeOut()), &m_stop)) {
        return true;
    }
    if (LastError() == ZAFO_ERR_OUT_OF_RESOURCES) {
        LogError("%sTCPServerMessProc alloc memory[%zu] failed[syserr: %d]", logPrefix, size,
                 JORM_GetLastError());
    }
    return false;
}

}  // namespace quorvex
