#pragma once

#include <quorvex/screen_picture.h>

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"

namespace quorvex {

// Uploads and views share their handles, and every call takes a handle of either kind.
class CPictureSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    int32_t State() const { return m_state; }
    int32_t Progress() const { return m_progress; }
    void SetDataCallback(ZAFO_PIC_VIEW_CALLBACK callback, void* user) { m_onData.Set(callback, user); }

protected:
    std::atomic<int32_t> m_state = ZAFO_PICUPLOAD_RUNNING;
    std::atomic<int32_t> m_progress = 0;
    CallbackSlot<ZAFO_PIC_VIEW_CALLBACK> m_onData{Gate()};
};

using CPicUploadEngine = CBaseModule<CPictureSession, ModuleId::PicUpload>;

}  // namespace quorvex
