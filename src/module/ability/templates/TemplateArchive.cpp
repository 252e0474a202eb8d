#include "module/ability/templates/TemplateArchive.h"

#include <minizip/unzip.h>

#include <memory>
#include <optional>

#include "jorm/Directory.h"
#include "module/ability/AbilityLog.h"

namespace quorvex {
namespace {

constexpr char kArchiveName[] = "LocalXml.zip";
constexpr size_t kMemberSizeLimit = 1 << 20;
constexpr size_t kMaxMemberName = 256;

struct ArchiveCloser {
    void operator()(unzFile archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<std::remove_pointer_t<unzFile>, ArchiveCloser>;

std::nullopt_t MemberError(const char* action, int error, const char* name) {
    AbilityLog(LogLevel::Error, "%s single file in zip package error[%d], filename %s", action, error, name);
    return std::nullopt;
}

std::optional<std::string> ReadCurrentMember(unzFile archive, const char* name, size_t size) {
    if (size >= kMemberSizeLimit) return MemberError("read", UNZ_BADZIPFILE, name);
    if (const int error = unzOpenCurrentFile(archive)) return MemberError("open", error, name);

    std::string text(size, '\0');
    const int count = unzReadCurrentFile(archive, text.data(), static_cast<unsigned>(size));
    const int checksumError = unzCloseCurrentFile(archive);
    if (count < 0) return MemberError("read", count, name);
    if (static_cast<size_t>(count) != size) return MemberError("read", UNZ_BADZIPFILE, name);
    if (checksumError) return MemberError("read", checksumError, name);
    return text;
}

std::optional<std::string> ReadMember(const std::string& archivePath, std::string_view fileName) {
    const Archive archive(unzOpen(archivePath.c_str()));
    if (!archive) {
        AbilityLog(LogLevel::Error, "open zip package error, package path %s", archivePath.c_str());
        return std::nullopt;
    }
    unz_global_info directory;
    if (const int error = unzGetGlobalInfo(archive.get(), &directory)) {
        AbilityLog(LogLevel::Error, "get zip package info error[%d], package path %s", error,
                   archivePath.c_str());
        return std::nullopt;
    }

    for (size_t i = 0; i < directory.number_entry; ++i) {
        if (i > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) break;
        unz_file_info member;
        char name[kMaxMemberName + 1] = {};
        const int error =
            unzGetCurrentFileInfo(archive.get(), &member, name, kMaxMemberName, nullptr, 0, nullptr, 0);
        if (error) return MemberError("get", error, name);
        if (FileNameOf(name) == fileName)
            return ReadCurrentMember(archive.get(), name, member.uncompressed_size);
    }
    return std::nullopt;
}

}  // namespace

std::string FileNameOf(const std::string& path) {
    return path.substr(FolderOf(path).size());
}

bool LoadXmlFromZip(CXmlWrapper& document, const std::string& path) {
    const std::string folder = FolderOf(path);
    if (folder.empty()) return false;
    const std::optional<std::string> text = ReadMember(folder + kArchiveName, FileNameOf(path));
    return text && document.SetDoc(*text);
}

}  // namespace quorvex
