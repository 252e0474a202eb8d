#include "module/ability/templates/LocalTemplate.h"

#include "module/ability/AbilityLog.h"
#include "module/ability/AbilityText.h"
#include "module/ability/templates/TemplateArchive.h"
#include "module/ability/templates/TemplateCatalog.h"

namespace quorvex {

XmlCursor FindTemplateSection(const CXmlWrapper& document, std::string_view name) {
    return document.FindElem("DecviceAbility").FindChildElem(name);
}

const char* XmlTypeOf(std::string_view path) {
    return Contains(path, "DEFAULT") ? "default" : "local";
}

LocalTemplate::LocalTemplate(const AbilityDevice& device, const char* logPrefix)
    : m_path(FindLocalXmlPath(device)) {
    AbilityLog(LogLevel::Info, "%s--local xml path %s", logPrefix, m_path.c_str());
}

uint32_t LocalTemplate::Load(uint32_t errorIfAbsent) {
    if (m_path.empty()) return errorIfAbsent;
    return LoadXmlFromZip(m_document, m_path) ? ZAFO_ERR_NONE : ZAFO_ERR_ABILITY_LOAD_TEMPLATE;
}

uint32_t LocalTemplate::LoadSection(std::string_view name, uint32_t errorIfAbsent) {
    if (const uint32_t error = Load(errorIfAbsent)) return error;
    m_section = FindTemplateSection(m_document, name);
    if (!m_section) return errorIfAbsent;
    m_section.SetAttrib("xmlType", XmlTypeOf(m_path));
    return ZAFO_ERR_NONE;
}

}  // namespace quorvex
