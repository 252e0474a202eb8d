#include "base/protocol/ListenReader.h"

#include <new>

#include "base/bytes/ByteReader.h"
#include "base/bytes/ByteWriter.h"
#include "base/error/LastError.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/PushHeader.h"
#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Event.h"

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
        m_message.clear();
        if (m_stop.IsSet() || !ReadUpTo(kWordSize)) return false;
        if (IsPush()) return ReadPushRequest();
        if (!ReadFrame()) return false;
    } while (IsKeepAlive(m_message));
    return true;
}

bool ListenReader::IsPush() const {
    return StartsWithPushMagic(m_message);
}

bool ListenReader::ReadPushRequest() {
    if (!ReadUpTo(PUSH_HEADER::kPrefixSize)) return false;
    const auto headLength = PushHeadLength(m_message);
    if (!headLength) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    if (!ReadUpTo(*headLength)) return false;

    const uint32_t bodyLength = ByteReader(m_message).At(*headLength - kWordSize).U32();
    if (bodyLength < kWordSize || bodyLength > kMaxPushBody) {
        LogError("518-TCPServerMessProc fatal head data error[%d]", static_cast<int>(bodyLength));
        return Fail(ZAFO_ERR_RECEIVE);
    }
    // The longer header of a later version is cut to the form that the receivers know.
    m_message =
        ByteWriter().Append(Bytes(m_message).first(PUSH_HEADER::kSize - kWordSize)).U32(bodyLength).Take();
    const size_t size = PUSH_HEADER::kSize + bodyLength;
    return Reserve(size, "518-") && ReadUpTo(size);
}

bool ListenReader::ReadFrame() {
    ByteReader reader(m_message);
    const uint32_t length = m_bigEndianLength ? reader.U32() : reader.LittleU32();
    if (length < kWordSize || length > kMaxFrame) {
        LogError("TCPServerMessProc fatal head data error[%d]", static_cast<int>(length));
        return Fail(ZAFO_ERR_RECEIVE);
    }
    return Reserve(length, "") && ReadUpTo(length);
}

bool ListenReader::Reserve(size_t size, const char* logPrefix) {
    try {
        m_message.reserve(size);
        return true;
    } catch (const std::bad_alloc&) {
        LogError("%sTCPServerMessProc alloc memory[%zu] failed[syserr: %d]", logPrefix, size,
                 JORM_GetLastError());
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
}

bool ListenReader::ReadUpTo(size_t size) {
    const size_t held = m_message.size();
    if (size == held) return true;
    m_message.resize(size);
    return DoRealRecvEx(m_socket, MutableBytes(m_message).subspan(held),
                        Deadline(GetGlobalCtrl().GetRecvTimeOut()), &m_stop);
}

}  // namespace quorvex
