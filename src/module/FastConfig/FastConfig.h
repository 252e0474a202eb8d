#pragma once

#include "base/baseengine/BaseModule.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/statusword/StatusWordSession.h"

namespace quorvex {

class CFastConfigSession : public CStatusWordSession {
public:
    using CStatusWordSession::CStatusWordSession;

    // A text that fills its field needs no terminator.
    bool Start(const char* text) {
        const std::string_view used(text, strnlen(text, kTextSize));
        return StartJob(kCommandFastConfig, ByteWriter().Text(used, kTextSize).View());
    }

private:
    static constexpr uint32_t kCommandFastConfig = 0x111106;
    static constexpr size_t kTextSize = 16;
};

using CFastConfigEngine = CBaseModule<CFastConfigSession, ModuleId::FastConfig>;

}  // namespace quorvex
