// Saves a live view: a stream in the device's own format as it is, a standard one through the transform
// library. Any thread may call any member.
#pragma once

#include <atomic>
#include <mutex>

#include "base/codec/StreamConvert.h"
#include "module/player/SaveFile.h"
#include "module/preview/BlockSteps.h"
#include "module/preview/PreviewPara.h"

namespace quorvex {

class CBaseSession;

class StreamSaver {
public:
    // Its save is a step of the session's blocks.
    StreamSaver(const CBaseSession& session, BlockSteps& steps) : m_session(session), m_steps(steps) {}

    // A running save goes on across a new link.
    void Begin(const StreamFormat& format);

    // The save starts with the next block, and ends the running one then.
    bool SaveRealData(const char* path, uint32_t saveType);
    // Error 12 when there is no save.
    bool StopSaveRealData();

    void WriteSaveFile(Bytes block) {
        if (m_steps.Takes(BlockSteps::Step::Save)) Write(block);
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

    const CBaseSession& m_session;
    BlockSteps& m_steps;  // its bit spares the lock to a live view that is not saved
    std::mutex m_mutex;
    StreamFormat m_format;
    std::optional<Armed> m_armed;
    SaveFile m_file;
    std::shared_ptr<CStreamConvert> m_converter;
};

}  // namespace quorvex
