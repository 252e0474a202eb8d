#include "base/protocol/rtsp/RtpDeframer.h"

#include <cinttypes>

#include "base/sdklog/SdkLog.h"
#include "jorm/bytes/ByteReader.h"

namespace quorvex {
namespace {

constexpr size_t kCapacity = 512 * 1024;
constexpr size_t kPrefixSize = 4;
// The prefix, and the RTP header up to the end of its SSRC.
constexpr size_t kHeadSize = 16;
constexpr uint8_t kPrivateMarker = 3;
constexpr uint32_t kSsrc = 0x55667788;

}  // namespace

void RtpDeframer::ProcTcpData(Bytes block, const std::function<void(Bytes)>& deliver) {
    if (block.size() >= kCapacity - m_held.size()) {
        LogError(
            "[%d] ProcTcpData buffer[size: %zu B] overflow nLength = %zu, bufferdata = %zu, it should not "
            "happen!!!",
            m_owner, kCapacity, block.size(), m_held.size());
        return;
    }
    m_held.insert(m_held.end(), block.begin(), block.end());

    Bytes rest = m_held;
    while (rest.size() >= kHeadSize) {
        const size_t length = FramedLength(rest);
        if (length == 0) {
            rest = SkipToHead(rest, block);
            continue;
        }
        if (length >= rest.size()) break;
        deliver(rest.subspan(kPrefixSize, length - kPrefixSize));
        rest = rest.subspan(length);
    }
    m_held.erase(m_held.begin(), m_held.end() - static_cast<ptrdiff_t>(rest.size()));
}

// 0 unless the bytes start with a head.
size_t RtpDeframer::FramedLength(Bytes bytes) const {
    ByteReader head(bytes);
    const uint8_t marker = head.U8();
    const bool marked = marker == kPrivateMarker || (marker == '$' && m_markers == Markers::PrivateOrDollar);
    if (!marked || head.U8() != 0) return 0;
    const size_t length = head.LittleU16();
    return length >= kHeadSize && head.At(12).U32() == kSsrc ? length : 0;
}

// Without a head, what is left is the tail in which one may have begun.
Bytes RtpDeframer::SkipToHead(Bytes bytes, Bytes block) const {
    size_t offset = 1;
    for (; offset + kHeadSize <= bytes.size(); ++offset) {
        if (FramedLength(bytes.subspan(offset)) != 0) return bytes.subspan(offset);
    }
    LogDebug("[%d] ProcTcpData didn't find correct head till end at[%#08" PRIxPTR
             "] hpos[%zu], wpos[%zu] with buf[%#08" PRIxPTR "] len[%zu]",
             m_owner, reinterpret_cast<uintptr_t>(bytes.data()), offset, kHeadSize - 1,
             reinterpret_cast<uintptr_t>(block.data()), block.size());
    return bytes.subspan(offset);
}

}  // namespace quorvex
