// Where a playback's stream goes beside the player: the save file and the application's two callbacks. Each
// gets the head once and before any data, however late it joins.
#pragma once

#include <quorvex/playback.h>

#include <array>

#include "base/baseengine/BaseSession.h"
#include "base/baseengine/CallbackSlot.h"
#include "jorm/LightMutex.h"
#include "jorm/bytes/KernelMemory.h"
#include "module/player/SaveFile.h"

namespace quorvex {

class VodOutput {
public:
    enum class Slot { First, Second };

    explicit VodOutput(CBaseSession& session)
        : m_session(session), m_first(session.Gate()), m_second(session.Gate()) {}

    // Both are false once a write to the open file has failed. What they save may wait, up to the
    // gathering size, until the next write. The head is copied, and also kept.
    bool SaveHead(Bytes head);
    // A block of the link's, which stays where it is until EndViews: it is written from there.
    bool SaveLent(Bytes block);
    // For the link, before the lent blocks go: they are written now, with what waits before them, or copied
    // when they are few bytes. False when that write failed.
    bool EndViews();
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

    // A stretch of the file to come: lent by the link, or at `offset` in the copies.
    struct Waiting {
        const uint8_t* lent;
        size_t offset;
        size_t size;
    };

    // As many pieces as one call of the file system takes: when so many wait, they are written first.
    static constexpr size_t kPiecesAtOnce = 64;

    bool SaveCopy(Bytes data);
    // No failure yet, and a file to write to.
    bool IsWritable() const { return m_fileIntact && m_file.IsOpen(); }
    // Whether the bytes can wait without what waits being written first.
    bool HasRoomFor(size_t size) const;
    void KeepLent(Bytes data) {
        if (data.empty()) return;
        m_waiting[m_waitingCount++] = {data.data(), 0, data.size()};
        m_waitingSize += data.size();
        m_lentSize += data.size();
    }
    void KeepCopy(Bytes data);
    static bool EndsAt(const Waiting& entry, size_t offset);
    void CopyLent();
    // Writes what waits, or drops it when the file can't take it. False once a write has failed.
    bool FlushLocked();
    void DropWaiting();
    CallbackSlot<ZAFO_PLAY_DATA_CALLBACK>& SlotOf(Slot which) {
        return which == Slot::First ? m_first : m_second;
    }
    bool WasGiven(Slot which, const Given& given);

    CBaseSession& m_session;
    // Taken for each frame.
    LightMutex m_lock;
    Buffer m_head;
    uint64_t m_heads = 0;  // kept so far
    Given m_given[2];
    SaveFile m_file;
    bool m_fileIntact = true;
    // Saved, not yet written: frames are small, and each write costs the file system its work again. The
    // link's own blocks are not copied; while one waits, the link can't have reused its memory, since it
    // calls EndViews first, which needs the lock.
    std::array<Waiting, kPiecesAtOnce> m_waiting;
    size_t m_waitingCount = 0;
    size_t m_waitingSize = 0;
    size_t m_lentSize = 0;  // of the link's
    // Where the file system's copy out of them is fast.
    KernelBuffer m_copies;
    // What a write takes, kept so that no write has to clear its room first.
    std::array<Bytes, kPiecesAtOnce> m_pieces;
    CallbackSlot<ZAFO_PLAY_DATA_CALLBACK> m_first;
    CallbackSlot<ZAFO_PLAY_DATA_CALLBACK> m_second;
};

}  // namespace quorvex
