#include "support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace quorvex::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device random;
    do {
        m_path = fs::temp_directory_path() / ("quorvex-" + std::to_string(random()));
    } while (!fs::create_directory(m_path));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::span<const uint8_t> bytes) const {
    const fs::path path = m_path / name;
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
    return path.string();
}

Wire TempFolder::Read(std::string_view name) const {
    return Text(ReadText(name));
}

std::string TempFolder::ReadText(std::string_view name) const {
    const std::ifstream file(m_path / name, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + Path(name));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> TempFolder::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(m_path)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(m_path).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quorvex::test
