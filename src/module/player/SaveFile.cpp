#include "module/player/SaveFile.h"

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {

bool CheckFileName(const char* name) {
    constexpr size_t kLongestName = 256;
    return (name && std::strlen(name) <= kLongestName) || Fail(ZAFO_ERR_PARAMETER);
}

bool SaveFile::Open(const std::string& path, int32_t owner) {
    Close();
    m_owner = owner;
    m_file = File::Create(path);
    return IsOpen() || Fail(ZAFO_ERR_CREATE_FILE);
}

bool SaveFile::Write(Bytes data) {
    size_t written = 0;
    while (written < data.size()) {
        const size_t count = JORM_WriteFile(m_file.Get(), data.subspan(written)).value_or(0);
        if (count == 0) {
            LogError("[%d]JORM_WriteFile err[%d] writ[%zu][%zu]", m_owner, JORM_GetLastError(), written,
                     data.size());
            return Fail(ZAFO_ERR_WRITE_FILE);
        }
        written += count;
    }
    LogInfo("[%d]JORM_WriteFile [%zu][%zu]", m_owner, written, data.size());
    return true;
}

}  // namespace quorvex
