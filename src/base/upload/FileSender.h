// Sends a file over a session's link, on a worker of the session and through one packet buffer:
//
//     FileSender m_sender{*this, m_link};
//
//     Start:        m_link.Open(...) && m_link.Receive(...) && m_sender.Start(std::move(*file), plan)
//     a report:     m_sender.Acknowledge(), or m_sender.Finish() for the last one and for a lost link
//     SessionStop:  m_sender.Finish()
#pragma once

#include <condition_variable>

#include "base/session/SessionLink.h"
#include "base/upload/UploadSource.h"

namespace quorvex {

enum class LengthWord {
    None,
    OnceWithItself,       // before the first packet: all that will be sent, plus 4
    PerPacketWithItself,  // the packet's data, plus 4
    PerPacket,            // the packet's data
};

struct SendPlan {
    static constexpr uint32_t kLockStep = kWaitForever;

    // 1024 bytes of the file for each acknowledgement.
    static SendPlan InLockStep();
    // Packets of 36864 bytes and this pause; on a slow network, of 1452 bytes and at most 35 ms.
    static SendPlan Paced(LengthWord lengthWord, uint32_t pauseMs);

    LengthWord lengthWord = LengthWord::None;
    uint32_t packetSize = 0;  // with its length word
    // Between packets; an acknowledgement cuts it short. In lock-step, the first packet awaits one as well.
    uint32_t pauseMs = 0;

    uint32_t offset = 0;
    std::optional<uint32_t> length;  // none: to the end
    bool isFirmware = false;         // for the log

    // Both are optional, and run on the worker.

    // A packet has left, with `count` bytes from this position in the range.
    std::function<void(uint32_t position, uint32_t count)> onSent;
    // ZAFO_ERR_OPEN_FILE or ZAFO_ERR_SEND, unless Finish came first. The link is closed by then, and none of
    // its handlers is running.
    std::function<void(uint32_t error)> onFailed;
};

class FileSender {
public:
    FileSender(CBaseSession& session, SessionLink& link) : m_session(session), m_link(link) {}

    // Once. The file is closed when its last byte has left; the link stays open for the device's verdict.
    bool Start(UploadSource source, SendPlan plan);

    // Allows one more packet. It may come before Start.
    void Acknowledge();
    // Sends nothing more and closes the link, so hold no lock that a handler takes. From any thread, at any
    // time.
    void Finish();

    // Of the range, 0 to 100. The packet under way is counted, since its report may come before its send
    // returns.
    uint32_t Percent() const { return m_percent; }

private:
    void Run(UploadSource source, const SendPlan& plan);
    bool SendPackets(UploadSource& source, const SendPlan& plan);
    bool AwaitTurn(uint32_t pauseMs);
    bool AwaitFinish(uint32_t timeoutMs);
    void CloseLink();

    CBaseSession& m_session;
    SessionLink& m_link;
    std::atomic<bool> m_isFirmware = false;
    std::atomic<uint32_t> m_percent = 0;
    std::mutex m_lock;
    std::condition_variable m_changed;
    uint64_t m_acknowledgements = 0;
    bool m_finished = false;
};

}  // namespace quorvex
