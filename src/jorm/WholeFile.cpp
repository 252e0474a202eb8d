#include "jorm/WholeFile.h"

#include <atomic>

#include "jorm/File.h"

namespace quorvex {
namespace {

// Names that another writer has taken are skipped; a folder that takes no new file is given up on at once.
constexpr int kTemporaryNameTries = 100;

std::atomic<uint32_t> g_nextTemporary{0};

File CreateBeside(const std::string& path, std::string& name) {
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        name = path + ".~" + std::to_string(g_nextTemporary.fetch_add(1));
        File file(name, kFileWrite | kFileCreate | kFileExclusive);
        if (file || !JORM_AccessFile(name)) return file;
    }
    return {};
}

WholeFileWrite WriteInPlace(File file, std::span<const uint8_t> data) {
    const bool written = file.Write(data);
    return file.Close() && written ? WholeFileWrite::Written : WholeFileWrite::NotWritten;
}

}  // namespace

WholeFileWrite WriteWholeFile(const std::string& path, std::span<const uint8_t> data) {
    if (File existing(path, kFileWrite); existing) {
        const std::optional<JORM_FINFO_T> info = JORM_FileStat(existing.Get());
        if (info && info->type != FileType::Disk) return WriteInPlace(std::move(existing), data);
    } else if (JORM_AccessFile(path)) {
        return WholeFileWrite::NotCreated;  // there, but not to be written
    }

    std::string temporary;
    File file = CreateBeside(path, temporary);
    if (!file) return WholeFileWrite::NotCreated;
    const bool written = file.Write(data);
    if (file.Close() && written && JORM_ReplaceFile(temporary, path)) return WholeFileWrite::Written;
    JORM_DeleteFile(temporary);
    return WholeFileWrite::NotWritten;
}

}  // namespace quorvex
