// Saves a live view: a stream in the device's own format as it is, a standard one through the transform
// library. Any thread may call any member.
#pragma once

#include <atomic>
#include <mutex>

#include "base/codec/StreamConvert.h"
#include "module/player/SaveFile.h"
#include "module/preview/PreviewPara.h"

namespace quorvex {

class CBaseSession;

class StreamSaver {
public:
    explicit StreamSaver(const CBaseSession& session) : m_session(session) {}

    // A running save goes on across a new link.
    void Begin(const StreamFormat& format);

    // The save starts with the next block, and ends the running one then.
    bool SaveRealData(const char* path, uint32_t saveType);
    // Error 12 when there is no save.
    bool StopSaveRealData();

    void WriteSaveFile(Bytes block) {
        if (m_active) Write(block);
    }

private:
    struct Armed {
        std::string path;
        uint32_t targetFormat;
        std::shared_ptr<CStreamConvert> converter;  // if the stream was known to need one
    };

    void Write(Bytes block);
    void StartSaveFile(const Armed& save);
    bool CloseRunning();

    std::atomic<bool> m_active = false;  // spares the lock to a live view that is not saved
    const CBaseSession& m_session;
    std::mutex m_mutex;
    StreamFormat m_format;
    std::optional<Armed> m_armed;
    SaveFile m_file;
    std::shared_ptr<CStreamConvert> m_converter;
};

}  // namespace quorvex
