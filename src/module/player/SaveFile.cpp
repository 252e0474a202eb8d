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

bool SaveFile::WriteGathered(std::span<const Bytes> pieces) {
    size_t size = 0;
    for (const Bytes piece : pieces)
        size += piece.size();
    const size_t written = m_file.WriteGathered(pieces);
    if (written < size) {
        LogError("[%d]JORM_WriteFile err[%d] writ[%zu][%zu]", m_owner, JORM_GetLastError(), written, size);
        return Fail(ZAFO_ERR_WRITE_FILE);
    }
    // Looked at first: a download writes some 2000 times a second.
    if (IsLogged(LogLevel::Info)) LogInfo("[%d]JORM_WriteFile [%zu][%zu]", m_owner, written, size);
    return true;
}

}  // namespace quorvex
