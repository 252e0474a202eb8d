#include "base/upload/FileSender.h"

#include <algorithm>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/SocketIo.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Period.h"
#include "jorm/Wait.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {
namespace {

constexpr uint32_t kWordSize = sizeof(uint32_t);
constexpr uint32_t kLockStepData = 1024;
constexpr uint32_t kPacketSize = 36864;
constexpr uint32_t kSlowPacketSize = 1452;
constexpr uint32_t kSlowPauseMs = 35;
// A device that refuses a file says why and hangs up, which a send may notice before the report is read.
constexpr uint32_t kLastReportWaitMs = 2000;

bool HasLengthWord(LengthWord rule, bool firstPacket) {
    return rule == LengthWord::OnceWithItself ? firstPacket : rule != LengthWord::None;
}

uint32_t LengthWordValue(LengthWord rule, uint32_t packetData, uint32_t allData) {
    if (rule == LengthWord::PerPacket) return packetData;
    return (rule == LengthWord::OnceWithItself ? allData : packetData) + kWordSize;
}

}  // namespace

SendPlan SendPlan::InLockStep() {
    return {.lengthWord = LengthWord::PerPacketWithItself,
            .packetSize = kWordSize + kLockStepData,
            .pauseMs = kLockStep};
}

SendPlan SendPlan::Paced(LengthWord lengthWord, uint32_t pauseMs) {
    const bool slow = GetGlobalCtrl().GetNetworkEnvironment();
    return {.lengthWord = lengthWord,
            .packetSize = slow ? kSlowPacketSize : kPacketSize,
            .pauseMs = slow ? std::min(pauseMs, kSlowPauseMs) : pauseMs};
}

bool FileSender::Start(UploadSource source, SendPlan plan) {
    m_isFirmware = plan.isFirmware;
    // A job must be copyable, and a file is not.
    const auto shared = std::make_shared<UploadSource>(std::move(source));
    return m_session.StartWorker([this, shared, plan = std::move(plan)] { Run(std::move(*shared), plan); },
                                 StackOf(ThreadKind::SessionCallbackWorker));
}

void FileSender::Acknowledge() {
    const std::lock_guard lock(m_lock);
    ++m_acknowledgements;
    m_changed.notify_all();
}

void FileSender::Finish() {
    {
        const std::lock_guard lock(m_lock);
        m_finished = true;
        m_changed.notify_all();
    }
    CloseLink();
}

void FileSender::CloseLink() {
    if (const LINK_HANDLE link = m_link.Link()) {
        LogDebug("[%d] Close %s link: %d!", m_session.Handle(), m_isFirmware ? "upgrade" : "upload",
                 LogId(link.get()));
    }
    m_link.Close();
}

void FileSender::Run(UploadSource source, const SendPlan& plan) {
    const char* const job = plan.isFirmware ? "Upgrade" : "Upload";
    LogInfo("[%d] %s send thread start!", m_session.Handle(), job);
    uint32_t error = ZAFO_ERR_OUT_OF_RESOURCES;
    RunGuarded([&] { error = SendPackets(source, plan) ? uint32_t{ZAFO_ERR_NONE} : LastError(); });
    if (error == ZAFO_ERR_SEND) AwaitFinish(kLastReportWaitMs);
    if (error != ZAFO_ERR_NONE) {
        CloseLink();
        if (!AwaitFinish(0) && plan.onFailed) plan.onFailed(error);
    }
    LogInfo("[%d] %s send thread exit!", m_session.Handle(), job);
}

// Also true when Finish ended it between two packets.
bool FileSender::SendPackets(UploadSource& source, const SendPlan& plan) {
    const int32_t handle = m_session.Handle();
    const uint32_t length = plan.length.value_or(source.Length() - std::min(plan.offset, source.Length()));
    Buffer buffer(plan.packetSize);
    for (uint32_t position = 0, index = 0; position < length; ++index) {
        const bool pauses = index > 0 || plan.pauseMs == SendPlan::kLockStep;
        if (pauses ? !AwaitTurn(plan.pauseMs) : AwaitFinish(0)) return true;

        const uint32_t headSize = HasLengthWord(plan.lengthWord, index == 0) ? kWordSize : 0;
        const uint32_t count = std::min(length - position, plan.packetSize - headSize);
        const MutableBytes packet = MutableBytes(buffer).first(headSize + count);
        CopyBytes(packet.first(headSize),
                  ByteWriter().U32(LengthWordValue(plan.lengthWord, count, length)).View());
        if (!source.Read(uint64_t{plan.offset} + position, packet.subspan(headSize))) {
            LogError("[%d] Read file failed! [syserr:%d]", handle, JORM_GetLastError());
            return Fail(ZAFO_ERR_OPEN_FILE);
        }

        m_percent = static_cast<uint32_t>(uint64_t{position + count} * 100 / length);
        // No time-out: a device that stalls falls silent, and closing the link ends the send.
        if (!m_link.SendAll(packet)) {
            LogDebug("[%d] Send data error[syserr: %d]!", handle, JORM_GetLastError());
            return Fail(ZAFO_ERR_SEND);
        }
        LogInfo("[%d] Packet:%u, Send data length: %zu", handle, index, packet.size());
        if (plan.onSent) plan.onSent(position, count);
        position += count;
    }
    return true;
}

bool FileSender::AwaitTurn(uint32_t pauseMs) {
    const bool scaled = pauseMs != 0 && pauseMs != SendPlan::kLockStep;
    std::unique_lock lock(m_lock);
    WaitOn(m_changed, lock, scaled ? Period(std::chrono::milliseconds(pauseMs)) : pauseMs,
           [&] { return m_finished || m_acknowledgements > 0; });
    if (m_acknowledgements > 0) --m_acknowledgements;
    return !m_finished;
}

bool FileSender::AwaitFinish(uint32_t timeoutMs) {
    std::unique_lock lock(m_lock);
    return WaitOn(m_changed, lock, timeoutMs, [&] { return m_finished; });
}

}  // namespace quorvex
