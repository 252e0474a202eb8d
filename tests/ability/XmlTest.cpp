#include <gtest/gtest.h>

#include "ability/Fixtures.h"
#include "module/ability/AbilityRequest.h"
#include "module/ability/xml/XmlScreening.h"

namespace quorvex::test {
namespace {

std::string Repeated(std::string_view text, size_t count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

TEST(Xml, SearchesForwardOnlyAndStaysWhenItFindsNothing) {
    const CXmlWrapper document("<A>a</A><!-- note --><B><x/>text</B>");
    XmlCursor cursor = document.Top();
    EXPECT_FALSE(cursor.FindElem("b"));
    EXPECT_EQ(cursor.GetData(), "a");
    EXPECT_TRUE(cursor.FindElem("B"));
    EXPECT_FALSE(cursor.FindElem("A"));
    EXPECT_EQ(cursor.GetTagName(), "B");
    EXPECT_EQ(cursor.GetData(), "");
    EXPECT_FALSE(cursor.FindChildElem("x").FindChildElem("x"));
}

TEST(Xml, RemovesNextToCommentsAndDownToTheLastChild) {
    const CXmlWrapper document("<r><a/><b/><c/><!--1--><d/><!--2--></r>");
    XmlCursor cursor = document.Top().FindChildElem("d");
    cursor.RemoveElemKeepingPlace();
    EXPECT_EQ(cursor.GetTagName(), "c");
    cursor.RemoveElem();
    EXPECT_EQ(cursor.GetTagName(), "a");
    cursor.RemoveElemKeepingPlace();
    EXPECT_EQ(cursor.GetTagName(), "b");
    cursor.RemoveElem();
    EXPECT_FALSE(cursor);
    EXPECT_EQ(Flat(document.Top().GetSubDoc()), "<r><!--1--><!--2--></r>");
}

TEST(Xml, SettingTextChangesNoOtherNode) {
    const CXmlWrapper document("<r><a/><b>old</b><c><kept/></c></r>");
    for (XmlCursor child = document.Top().IntoElem(); child; child.NextSibling())
        child.SetData("<&");
    EXPECT_EQ(Flat(document.Top().GetSubDoc()),
              "<r><a>&lt;&amp;</a><b>&lt;&amp;</b><c>&lt;&amp;<kept /></c></r>");
}

TEST(Xml, PrintsOneSubtreeIfItFitsWithItsTerminator) {
    const CXmlWrapper document("<?xml version='1.0'?><r v='1'><a><b>1</b></a><c/></r><other/>");
    const std::string printed = "<r v=\"1\">\n    <a>\n        <b>1</b>\n    </a>\n    <c />\n</r>\n";
    EXPECT_EQ(GetDoc(document.Top(), printed.size() + 1).text, printed);
    EXPECT_EQ(GetDoc(document.Top(), printed.size()).error, 1001u);
    EXPECT_EQ(GetDoc(XmlCursor(), 100).error, 1006u);
}

TEST(Xml, KeepsTheBytesOfAnyEncoding) {
    const CXmlWrapper document(
        "\xEF\xBB\xBF<?xml version='1.0' "
        "encoding='UTF-8'?><r><a>&#65;&#xe9;&#x20AC;&#x1F600;</a><b>\xF0</b></r>junk<");
    EXPECT_EQ(document.Top().FindChildElem("a").GetData(), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(document.Top().FindChildElem("b").GetData(), "\xF0");
}

TEST(Xml, BrokenTextLeavesNoElement) {
    for (const char* text :
         {"", "plain", "<r><a>1</a>", "<r><a></b></r>", "<r a='1></r>", "<r><!-- </r>", "<r>&#",
          "<r>&#0;</r>", "<r>&#x110000;</r>", "<?xml encoding='UTF-8'?><r>\xF0", "<?xml"}) {
        EXPECT_FALSE(CXmlWrapper(text).Top()) << text;
    }
}

TEST(Xml, RefusesWhatWouldExhaustTheParser) {
    EXPECT_TRUE(CXmlWrapper(Repeated("<a>", kMaxXmlDepth) + Repeated("</a>", kMaxXmlDepth)).Top());

    // Each opens an element, and all but the first pretend to close it.
    for (const char* level :
         {"<a>", "<a b='/>'>", "<a b=\"></a>\">", "<a><!--></a>-->", "<a><![CDATA[></a>]]>", "<a><!x </a>",
          "<a>&#x</a>x41;", "<a><?XML v='</a>'?>"}) {
        for (const size_t closed : {0, 200'000}) {
            EXPECT_FALSE(CXmlWrapper(Repeated(level, 200'000) + Repeated("</a>", closed)).Top()) << level;
        }
    }

    std::string attributes;
    for (size_t i = 0; i <= kMaxXmlAttributes; ++i)
        attributes += " a" + std::to_string(i) + "='1'";
    EXPECT_FALSE(CXmlWrapper("<r" + attributes + "/>").Top());
}

}  // namespace
}  // namespace quorvex::test
