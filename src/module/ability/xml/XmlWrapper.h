// The one XML tool of the ability code: a TinyXML document, and cursors that walk and edit it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TiXmlDocument;
class TiXmlElement;

namespace quorvex {

// Stands on an element, or on nothing. A cursor on nothing finds nothing and changes nothing, so
// steps can be chained. Stepping in gives a new cursor and leaves this one where it is.
class XmlCursor {
public:
    XmlCursor() = default;
    explicit XmlCursor(TiXmlElement* element) : m_element(element) {}

    explicit operator bool() const { return m_element != nullptr; }

    // Searches forward only: this element, then its later siblings. Moves to the match and returns
    // it; without one, stays and returns nothing.
    XmlCursor FindElem(std::string_view name);
    // After the last sibling comes nothing.
    void NextSibling();
    // The first child element.
    XmlCursor IntoElem() const;
    XmlCursor FindChildElem(std::string_view name) const { return IntoElem().FindElem(name); }

    std::string GetTagName() const;
    // Empty unless the element begins with text.
    std::string GetData() const;
    std::string GetFirstAttribValue() const;
    // The element and its subtree, indented by four blanks.
    std::string GetSubDoc() const;

    void SetData(const std::string& text) const;
    void SetAttrib(const std::string& name, const std::string& value) const;

    // These append a last child and return it.
    XmlCursor AddChildElem(const std::string& name) const;
    XmlCursor AddElem(const std::string& name, const std::string& text) const;
    XmlCursor AddSubDoc(XmlCursor original) const;

    // Moves to the first of the siblings that remain. Other cursors into the subtree become invalid.
    void RemoveElem();
    // The same, but moves to the next sibling, or else the previous one.
    void RemoveElemKeepingPlace();

private:
    TiXmlElement* m_element = nullptr;
};

class CXmlWrapper {
public:
    CXmlWrapper();
    explicit CXmlWrapper(std::string_view text);
    CXmlWrapper(CXmlWrapper&&) noexcept;
    CXmlWrapper& operator=(CXmlWrapper&&) noexcept;
    ~CXmlWrapper();

    // Safe on any bytes. A text that doesn't parse leaves the document empty.
    bool SetDoc(std::string_view text);

    // The first top-level element.
    XmlCursor Top() const;
    // The first top-level element of that name.
    XmlCursor FindElem(std::string_view name) const { return Top().FindElem(name); }
    XmlCursor AddRootElem(const std::string& name, const std::string& version);

private:
    std::unique_ptr<TiXmlDocument> m_document;
};

// Appends an element with the value in decimal, unless the value is 0.
void AddNumberElem(XmlCursor parent, const std::string& name, uint32_t value);
// Appends an empty element with "min" and "max" attributes.
void AddMinMaxElem(XmlCursor parent, const std::string& name, uint32_t min, uint32_t max);

}  // namespace quorvex
