// Where a playback's stream goes beside the player: the save file and the application's two callbacks. Each
// gets the head once and before any data, however late it joins.
#pragma once

#include <quorvex/playback.h>

#include "base/baseengine/BaseSession.h"
#include "base/baseengine/CallbackSlot.h"
#include "module/player/SaveFile.h"

namespace quorvex {

class VodOutput {
public:
    enum class Slot { First, Second };

    explicit VodOutput(CBaseSession& session)
        : m_session(session), m_first(session.Gate()), m_second(session.Gate()) {}

    // Both are false once a write to the open file has failed. The head is also kept. What they save may
    // wait in memory, up to the gathering size, until the next Flush.
    bool SaveHead(Bytes head);
    bool SaveBlock(Bytes block);
    // Writes what waits. False once a write to the open file has failed; true when no file is open.
    bool Flush();

    bool PlayBackSaveData(const std::string& path);
    // Flushes first. False, without an error, when no file is open.
    bool CloseFile();

    void SetPlayDataCallBack(Slot which, ZAFO_PLAY_DATA_CALLBACK callback, void* user);
    // The kept head, to each callback that has not had it from its setter.
    void DeliverHead();
    void Deliver(uint32_t dataType, Bytes data = {});

private:
    // Which head a callback got when it was set.
    struct Given {
        uint64_t head = 0;
        ZAFO_PLAY_DATA_CALLBACK callback = nullptr;
        void* user = nullptr;

        bool operator==(const Given&) const = default;
    };

    bool WriteLocked(Bytes data);
    bool FlushLocked();
    CallbackSlot<ZAFO_PLAY_DATA_CALLBACK>& SlotOf(Slot which) {
        return which == Slot::First ? m_first : m_second;
    }
    bool WasGiven(Slot which, const Given& given);

    CBaseSession& m_session;
    std::mutex m_lock;
    Buffer m_head;
    uint64_t m_heads = 0;  // kept so far
    Given m_given[2];
    SaveFile m_file;
    bool m_fileIntact = true;
    // Saved, not yet written: frames are small, and each write costs the file system its work again.
    Buffer m_gathered;
    CallbackSlot<ZAFO_PLAY_DATA_CALLBACK> m_first;
    CallbackSlot<ZAFO_PLAY_DATA_CALLBACK> m_second;
};

}  // namespace quorvex
