#include "module/preview/StreamSaver.h"

#include "base/baseengine/BaseSession.h"
#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

uint32_t TargetFormatOf(uint32_t saveType) {
    switch (saveType) {
    case 0: return 1;
    case 2: return 5;
    case 8: return 8;
    default: return 2;
    }
}

}  // namespace

void StreamSaver::Begin(const StreamFormat& format) {
    const std::lock_guard lock(m_mutex);
    m_format = format;
}

bool StreamSaver::SaveRealData(const char* path, uint32_t saveType) {
    Armed save{.path = path, .targetFormat = TargetFormatOf(saveType)};
    const std::lock_guard lock(m_mutex);
    if (m_session.IsStopping()) return Fail(ZAFO_ERR_CALL_ORDER);
    if (m_format.standard) {
        save.converter = CStreamConvert::Create();
        if (!save.converter) return Failure();
    }
    if (!File::Create(save.path)) return Fail(ZAFO_ERR_CREATE_FILE);
    m_armed = std::move(save);
    m_steps.Turn(BlockSteps::Step::Save, true);
    return true;
}

bool StreamSaver::StopSaveRealData() {
    const std::lock_guard lock(m_mutex);
    const bool wasArmed = m_armed.has_value();
    m_armed.reset();
    m_steps.Turn(BlockSteps::Step::Save, false);
    return CloseRunning() || wasArmed || Fail(ZAFO_ERR_CALL_ORDER);
}

bool StreamSaver::CloseRunning() {
    const bool wasRunning = m_file.IsOpen() || m_converter;
    m_file.Close();
    m_converter.reset();
    return wasRunning;
}

void StreamSaver::Write(Bytes block) {
    const std::lock_guard lock(m_mutex);
    if (m_armed) {
        StartSaveFile(*m_armed);
        m_armed.reset();
    }
    if (m_format.standard) {
        if (m_converter) m_converter->Convert(block);
    } else if (m_file.IsOpen()) {
        m_file.Write(block);
    }
}

void StreamSaver::StartSaveFile(const Armed& save) {
    CloseRunning();
    if (!m_format.standard) {
        if (m_file.Open(save.path, m_session.Handle()) && IsHeadPresent(m_format.head))
            m_file.Write(m_format.head);
        return;
    }
    m_converter = save.converter ? save.converter : CStreamConvert::Create();
    if (!m_converter) return;
    LogInfo("[%d] rtsp CreateHead %u", m_session.Handle(), save.targetFormat);
    m_converter->GreateHead(m_format.head, save.targetFormat, save.path.c_str());
}

}  // namespace quorvex
