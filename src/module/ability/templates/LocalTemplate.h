#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

// The ability of that name in a template, whose root is spelt "DecviceAbility".
XmlCursor FindTemplateSection(const CXmlWrapper& document, std::string_view name);

// "default" for a catch-all template, else "local".
const char* XmlTypeOf(std::string_view path);

// One request's private copy of the template that the device list gives a device.
class LocalTemplate {
public:
    LocalTemplate(const AbilityDevice& device, const char* logPrefix);

    // Empty when the device has no template.
    const std::string& Path() const { return m_path; }
    const CXmlWrapper& Document() const { return m_document; }

    // Gives no error, the given one when the device has no template, or that of a failed load.
    uint32_t Load(uint32_t errorIfAbsent);
    // The same, where a template without the section counts as absent. Section() is then marked
    // with its xmlType, ready to be the whole answer.
    uint32_t LoadSection(std::string_view name, uint32_t errorIfAbsent);
    XmlCursor Section() const { return m_section; }

private:
    std::string m_path;
    CXmlWrapper m_document;
    XmlCursor m_section;
};

}  // namespace quorvex
