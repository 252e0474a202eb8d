#include "module/T1Test/T1Test.h"

#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandT1Test = 0x118000;
constexpr uint32_t kCallbackType = 0;

enum class BlockKind : uint32_t { Data = 0, KeepAlive = 1, End = 2 };

}  // namespace

bool CT1TestSession::Start(const ZAFO_DVR_T1_TEST_PARAM& param) {
    ZAFO_DVR_T1_TEST_PARAM aligned;
    CopyBytes(MutableBytesOf(aligned), BytesOf(param));
    m_onData.Store(aligned.cbData, aligned.pUser);
    return m_link.Open(kCommandT1Test) && m_link.Receive({.onData = [this](Bytes block) { OnBlock(block); },
                                                          .onLost = [this](uint32_t error) { OnLost(error); },
                                                          .silence = SilenceKind::T1Test});
}

void CT1TestSession::OnBlock(Bytes block) {
    ByteReader reader(block);
    const uint32_t length = reader.At(16).U32();
    const BlockKind kind{reader.U32()};
    if (!reader.Ok()) return;
    if (kind == BlockKind::Data) {
        const Bytes data = reader.Take(length);
        m_onData(GetUserID(), kCallbackType, data.data(), static_cast<uint32_t>(data.size()));
        return;
    }
    if (kind == BlockKind::KeepAlive) return LogInfo("[%d] KEEPALIVE", Handle());
    m_link.Mute();
    if (kind != BlockKind::End) {
        // Nothing is read after it, so the test could never end by itself.
        LogError("[%d] Download unknown block[%u]!", Handle(), static_cast<uint32_t>(kind));
        m_status = ZAFO_T1_TEST_FAILED;
        return;
    }
    LogInfo("[%d] Download finished!", Handle());
    m_status = ZAFO_T1_TEST_FINISHED;
    m_onData(GetUserID(), kCallbackType, nullptr, uint32_t{0});
}

void CT1TestSession::OnLost(uint32_t error) {
    if (error == ZAFO_ERR_RECEIVE_TIMEOUT) {
        LogError("[%d] Download timeout!", Handle());
    } else {
        LogError("[%d] Download recv error[%u]!", Handle(), error);
    }
    m_status = ZAFO_T1_TEST_FAILED;
}

}  // namespace quorvex
