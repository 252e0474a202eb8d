#include "jorm/LibraryObj.h"

namespace quorvex {

JORM_LibraryObj::JORM_LibraryObj(std::string_view name) {
    constexpr size_t kMaxName = 259;
    constexpr std::string_view kSpaces = " \t\n\v\f\r";
    const size_t start = name.find_first_not_of(kSpaces);
    if (name.size() > kMaxName || start == std::string_view::npos) return;
    name.remove_prefix(start);
    m_name = name.substr(0, name.find_first_of(kSpaces));
}

}  // namespace quorvex
