#include "module/ability/xml/XmlWrapper.h"

#include <tinyxml.h>

#include "module/ability/xml/XmlScreening.h"

namespace quorvex {
namespace {

TiXmlElement* PreviousSiblingElement(TiXmlElement& element) {
    TiXmlNode* node = element.PreviousSibling();
    while (node && !node->ToElement())
        node = node->PreviousSibling();
    return node ? node->ToElement() : nullptr;
}

}  // namespace

XmlCursor XmlCursor::FindElem(std::string_view name) {
    for (TiXmlElement* element = m_element; element; element = element->NextSiblingElement()) {
        if (element->ValueStr() != name) continue;
        m_element = element;
        return *this;
    }
    return {};
}

void XmlCursor::NextSibling() {
    if (m_element) m_element = m_element->NextSiblingElement();
}

XmlCursor XmlCursor::IntoElem() const {
    return XmlCursor(m_element ? m_element->FirstChildElement() : nullptr);
}

std::string XmlCursor::GetTagName() const {
    return m_element ? m_element->ValueStr() : "";
}

std::string XmlCursor::GetData() const {
    const char* text = m_element ? m_element->GetText() : nullptr;
    return text ? text : "";
}

std::string XmlCursor::GetFirstAttribValue() const {
    const TiXmlAttribute* attribute = m_element ? m_element->FirstAttribute() : nullptr;
    return attribute ? attribute->ValueStr() : "";
}

std::string XmlCursor::GetSubDoc() const {
    if (!m_element) return {};
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    m_element->Accept(&printer);
    return printer.Str();
}

void XmlCursor::SetData(const std::string& text) const {
    if (!m_element) return;
    for (TiXmlNode* child = m_element->FirstChild(); child; child = child->NextSibling()) {
        if (child->ToText()) return child->SetValue(text);
    }
    if (text.empty()) return;
    if (TiXmlNode* first = m_element->FirstChild()) {
        m_element->InsertBeforeChild(first, TiXmlText(text));
    } else {
        m_element->InsertEndChild(TiXmlText(text));
    }
}

void XmlCursor::SetAttrib(const std::string& name, const std::string& value) const {
    if (m_element) m_element->SetAttribute(name, value);
}

XmlCursor XmlCursor::AddChildElem(const std::string& name) const {
    if (!m_element) return {};
    return XmlCursor(m_element->InsertEndChild(TiXmlElement(name))->ToElement());
}

XmlCursor XmlCursor::AddElem(const std::string& name, const std::string& text) const {
    const XmlCursor added = AddChildElem(name);
    if (added) added.m_element->InsertEndChild(TiXmlText(text));
    return added;
}

XmlCursor XmlCursor::AddSubDoc(XmlCursor original) const {
    if (!m_element || !original) return {};
    return XmlCursor(m_element->InsertEndChild(*original.m_element)->ToElement());
}

void XmlCursor::RemoveElem() {
    if (!m_element) return;
    TiXmlNode* parent = m_element->Parent();
    parent->RemoveChild(m_element);
    m_element = parent->FirstChildElement();
}

void XmlCursor::RemoveElemKeepingPlace() {
    if (!m_element) return;
    TiXmlElement* next = m_element->NextSiblingElement();
    TiXmlElement* neighbour = next ? next : PreviousSiblingElement(*m_element);
    m_element->Parent()->RemoveChild(m_element);
    m_element = neighbour;
}

CXmlWrapper::CXmlWrapper() : m_document(std::make_unique<TiXmlDocument>()) {}

CXmlWrapper::CXmlWrapper(std::string_view text) : CXmlWrapper() {
    SetDoc(text);
}

CXmlWrapper::CXmlWrapper(CXmlWrapper&&) noexcept = default;
CXmlWrapper& CXmlWrapper::operator=(CXmlWrapper&&) noexcept = default;
CXmlWrapper::~CXmlWrapper() = default;

bool CXmlWrapper::SetDoc(std::string_view text) {
    m_document->Clear();
    const std::optional<std::string> screened = ScreenXml(text);
    if (!screened) return false;
    // Byte by byte: in its UTF-8 mode the parser reads past a text that ends in mid-character.
    m_document->Parse(screened->c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (m_document->Error()) m_document->Clear();
    return static_cast<bool>(Top());
}

XmlCursor CXmlWrapper::Top() const {
    return XmlCursor(m_document->FirstChildElement());
}

XmlCursor CXmlWrapper::AddRootElem(const std::string& name, const std::string& version) {
    const XmlCursor root(m_document->InsertEndChild(TiXmlElement(name))->ToElement());
    root.SetAttrib("version", version);
    return root;
}

void AddNumberElem(XmlCursor parent, const std::string& name, uint32_t value) {
    if (value != 0) parent.AddElem(name, std::to_string(value));
}

void AddMinMaxElem(XmlCursor parent, const std::string& name, uint32_t min, uint32_t max) {
    const XmlCursor element = parent.AddChildElem(name);
    element.SetAttrib("min", std::to_string(min));
    element.SetAttrib("max", std::to_string(max));
}

}  // namespace quorvex
