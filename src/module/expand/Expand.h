#pragma once

#include "base/baseengine/BaseModule.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/statusword/StatusWordSession.h"

namespace quorvex {

class CExpandSession : public CStatusWordSession {
public:
    using CStatusWordSession::CStatusWordSession;

    bool Start(uint32_t value) { return StartJob(kCommandExpand, ByteWriter().U32(value).View()); }

private:
    static constexpr uint32_t kCommandExpand = 0x111115;
};

using CExpandEngine = CBaseModule<CExpandSession, ModuleId::Expand>;

}  // namespace quorvex
