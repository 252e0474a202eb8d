#pragma once

#include <filesystem>

#include "support/Wire.h"

namespace quorvex::test {

// A new folder that is removed with all it holds. Names are relative to it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    std::string Path() const { return m_path.string(); }
    std::string Path(std::string_view name) const { return (m_path / name).string(); }

    // Returns the file's path.
    std::string Write(std::string_view name, std::span<const uint8_t> bytes) const;
    std::string Write(std::string_view name, std::string_view text) const { return Write(name, Text(text)); }
    // These throw when there is no such file.
    Wire Read(std::string_view name) const;
    std::string ReadText(std::string_view name) const;

    bool Has(std::string_view name) const { return std::filesystem::exists(m_path / name); }
    // The files at every depth, sorted.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path m_path;
};

}  // namespace quorvex::test
