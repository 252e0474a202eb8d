#pragma once

#include <quorvex/jobs.h>

#include "base/baseengine/BaseModule.h"
#include "module/statusword/StatusWordSession.h"

namespace quorvex {

class CEmailTestSession : public CStatusWordSession {
public:
    using CStatusWordSession::CStatusWordSession;

    bool Start() { return StartJob(kCommandEmailTest, {}, {.repeats = 1}); }

private:
    static constexpr uint32_t kCommandEmailTest = 0x111081;

    bool IsFinal(uint32_t status) const override {
        return status == ZAFO_EMAIL_TEST_SENT || status == ZAFO_EMAIL_TEST_FAILED;
    }
    void OnLinkLost(uint32_t error) override { PostException(ZAFO_EXCEPTION_EMAIL_TEST, error); }
};

using CEmailTestEngine = CBaseModule<CEmailTestSession, ModuleId::EmailTest>;

}  // namespace quorvex
