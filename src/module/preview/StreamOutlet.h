// One of the application's data callbacks. Whenever it is set, it gets the stream's header before any data.
#pragma once

#include <quorvex/preview.h>

#include "base/baseengine/BaseSession.h"
#include "base/baseengine/CallbackSlot.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

class StreamOutlet {
public:
    explicit StreamOutlet(CBaseSession& session) : m_session(session), m_slot(session.Gate()) {}

    // Hands over the kept header, then waits for the calls to the callback that it replaces.
    void Set(ZAFO_REAL_DATA_CALLBACK callback, void* user);
    bool IsSet() const { return m_slot.IsSet(); }

    // For a callback that is set later. An empty header is none.
    void KeepHead(Bytes head) { Keep(head); }
    // The same, and the present callback gets it now.
    void AnnounceHead(Bytes head);

    // Asks first, so that an outlet that is not set reads nothing more. True, so that a block's handler that
    // answers with it ends in the call by a jump.
    bool Deliver(uint32_t type, Bytes data) const {
        if (!m_slot.IsSet()) return true;
        return m_slot.CallWhileSetThenTrue(m_session.Handle(), type, data.data(),
                                           static_cast<uint32_t>(data.size()));
    }

private:
    uint64_t Keep(Bytes head);

    CBaseSession& m_session;
    CallbackSlot<ZAFO_REAL_DATA_CALLBACK> m_slot;

    // No lock is held during a callback, so each side counts its changes for the other to notice.
    std::mutex m_mutex;
    Buffer m_head;
    uint64_t m_headVersion = 0;
    std::atomic<uint64_t> m_callbackVersion = 0;
};

}  // namespace quorvex
