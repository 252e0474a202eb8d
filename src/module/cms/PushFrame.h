// A device's message behind a push header, and the answer to one that opens a link.
#pragma once

#include "base/protocol/PushHeader.h"
#include "jorm/Socket.h"
#include "jorm/bytes/ByteReader.h"

namespace quorvex {

enum class QuestStatus : uint8_t {
    Accepted = 1,
    RegistrationRefused = 3,
    SessionRefused = 4,
    ReconnectionOff = 13,
    BadLength = 14,
    UnknownUser = 30,
    Failed = 33,
};

// A view. Missing bytes read as zero.
class PushFrame {
public:
    explicit PushFrame(Bytes bytes) : m_bytes(bytes) {}

    uint8_t Version() const { return ByteReader(m_bytes).At(4).U8(); }
    uint8_t Status() const { return ByteReader(m_bytes).At(6).U8(); }
    uint8_t Flags() const { return ByteReader(m_bytes).At(7).U8(); }
    uint32_t Command() const { return ByteReader(m_bytes).At(8).U32(); }
    uint32_t Sequence() const { return ByteReader(m_bytes).At(12).U32(); }
    uint32_t AnnouncedLength() const { return ByteReader(m_bytes).At(16).U32(); }
    Bytes Body() const { return ByteReader(m_bytes).At(PUSH_HEADER::kSize).Rest(); }

    // The frame that answers this one.
    Buffer Reply(QuestStatus status, uint8_t flags, Bytes body = {}) const;

private:
    Bytes m_bytes;
};

// The request with which a device opens a link. It gets one answer.
class Quest : public PushFrame {
public:
    Quest(Bytes request, Socket& link, bool echoesFlags)
        : PushFrame(request), socket(link), m_echoesFlags(echoesFlags) {}

    // True when the link was accepted and the device has been told. Only the first call sends anything, so a
    // handler can end with the answer for a start that never got as far as its own.
    bool Answer(QuestStatus status, Bytes body = {});

    // A session moves it out to keep the link.
    Socket& socket;

private:
    const bool m_echoesFlags;
    bool m_answered = false;
};

}  // namespace quorvex
