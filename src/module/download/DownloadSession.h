// Writes the file that a device pushes on a link into a local one.
#pragma once

#include <quorvex/download.h>

#include "base/baseengine/BaseModule.h"
#include "base/session/SessionLink.h"
#include "jorm/File.h"

namespace quorvex {

class CDownloadSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    struct Progress {
        ZAFO_DOWNLOAD_STATE state;
        uint32_t percent;
    };

    bool Start(uint32_t kind, Bytes record, const std::string& path);
    Progress GetDownloadProgress() const;

private:
    void SessionStop() override;
    bool Download(uint32_t command, Bytes body, const std::string& path);
    void OnFrame(const Frame& frame);
    void OnData(Bytes data);
    void OnLost(uint32_t error);
    void End(ZAFO_DOWNLOAD_STATE state);

    File m_file;  // the link's handlers own it while the link runs
    uint32_t m_total = 0;
    std::atomic<uint32_t> m_toCome = 0;
    std::atomic<ZAFO_DOWNLOAD_STATE> m_state = ZAFO_DOWNLOAD_RUNNING;
    SessionLink m_link{*this};
};

using CDownloadEngine = CBaseModule<CDownloadSession, ModuleId::Download>;

}  // namespace quorvex
