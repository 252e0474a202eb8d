#include "module/ability/templates/TemplateCatalog.h"

#include <algorithm>
#include <mutex>

#include "jorm/File.h"
#include "jorm/bytes/Bytes.h"
#include "module/ability/AbilityText.h"
#include "module/ability/templates/DeviceList.h"
#include "module/ability/templates/TemplateArchive.h"

namespace quorvex {
namespace {

constexpr size_t kMaxModelListSize = 64 * 1024;

struct Catalog {
    std::string folder;
    CXmlWrapper deviceList;
    std::vector<std::string> modelList;
};

struct SharedCatalog {
    std::mutex mutex;
    Catalog catalog;
};

SharedCatalog& Shared() {
    static SharedCatalog& shared = *new SharedCatalog;
    return shared;
}

std::vector<std::string> ReadModelList(const std::string& path) {
    File file = File::OpenForReading(path);
    Buffer text(kMaxModelListSize);
    text.resize(file.Read(text).value_or(0));
    std::vector<std::string> names;
    for (const std::string_view line : SplitList(TextOf(text), '\n')) {
        names.emplace_back(Trimmed(line));
    }
    return names;
}

}  // namespace

bool LoadTemplateCatalog(const std::string& folder) {
    Catalog catalog{.folder = folder};
    const bool loaded = LoadXmlFromZip(catalog.deviceList, folder + "DeviceList.xml");
    if (loaded) catalog.modelList = ReadModelList(folder + "ModelList.txt");

    const std::lock_guard lock(Shared().mutex);
    Shared().catalog = std::move(catalog);
    return loaded;
}

void ClearTemplateCatalog() {
    const std::lock_guard lock(Shared().mutex);
    Shared().catalog = {};
}

std::string FindLocalXmlPath(const AbilityDevice& device) {
    const std::lock_guard lock(Shared().mutex);
    const Catalog& catalog = Shared().catalog;
    const std::string name = FindTemplateName(device, catalog.deviceList);
    return name.empty() ? name : catalog.folder + name;
}

bool IsOnModelList(std::string_view fileName) {
    const std::lock_guard lock(Shared().mutex);
    const std::vector<std::string>& names = Shared().catalog.modelList;
    return std::find(names.begin(), names.end(), fileName) != names.end();
}

}  // namespace quorvex
