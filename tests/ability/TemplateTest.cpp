#include <gtest/gtest.h>

#include "ability/Fixtures.h"
#include "module/ability/AbilityLibrary.h"
#include "module/ability/AbilityLog.h"
#include "module/ability/templates/DeviceList.h"
#include "module/ability/templates/TemplateArchive.h"
#include "module/ability/templates/TemplateCatalog.h"

namespace quorvex::test {
namespace {

TEST(DeviceList, ChoosesByTypeThenVersionThenSerialOrDate) {
    const CXmlWrapper list(R"(<DeviceList>
        <A t='112,12'><File>112</File></A>
        <A t='20,21,22'>
            <V v='v30,v31'>
                <SerialNumber s='AB,CD'><Name>serial</Name></SerialNumber>
                <BuildDate d='120815,121101'><SerialNumber s=''><File>dated</File></SerialNumber></BuildDate>
                <BuildDate d='130101' />
                <File>v3</File>
            </V>
            <V v='v40'><Unknown /><File>unreached</File></V>
        </A>
        <File>any</File>
    </DeviceList>)");
    const std::pair<AbilityDevice, const char*> cases[] = {
        {{.type = 112}, "112"},
        {{.type = 12}, "any"},
        {{.type = 2}, "any"},
        {{.type = 210}, "any"},
        {{.type = 21, .firmwareVersion = 0x03000000, .serialNumber = "xxCDxx"}, "serial"},
        {{.type = 22, .firmwareVersion = 0x00030001, .buildDate = 0x0C0B01}, "dated"},
        {{.type = 20, .firmwareVersion = 0x03010005, .buildDate = 0x0C0B02}, "v3"},
        {{.type = 21, .firmwareVersion = 0x03000000, .buildDate = 0x0D0101}, ""},
        {{.type = 21, .firmwareVersion = 0x04000000}, ""},
        {{.type = 21, .firmwareVersion = 0x05000000}, ""},
    };
    for (const auto& [device, name] : cases) {
        EXPECT_EQ(FindTemplateName(device, list), name) << device.type << ' ' << device.firmwareVersion;
    }
    EXPECT_EQ(FindTemplateName({}, CXmlWrapper("<List><File>any</File></List>")), "");
}

TEST(TemplateArchive, FindsMembersByBaseNameAndRefusesHugeOnes) {
    const TempFolder folder;
    const auto padded = [](size_t size) { return "<r/>" + std::string(size - 4, ' '); };
    WriteArchive(folder,
                 {{"cameras/A.xml", "<a/>"}, {"Big.xml", padded(0xFFFFF)}, {"Huge.xml", padded(0x100000)}});
    CXmlWrapper document;
    EXPECT_TRUE(LoadXmlFromZip(document, folder.Path("A.xml")));
    EXPECT_EQ(document.Top().GetTagName(), "a");
    EXPECT_TRUE(LoadXmlFromZip(document, folder.Path("Big.xml")));
    EXPECT_FALSE(LoadXmlFromZip(document, folder.Path("Huge.xml")));
    EXPECT_FALSE(LoadXmlFromZip(document, folder.Path("a.xml")));

    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    EXPECT_FALSE(LoadXmlFromZip(document, "A.xml"));
    std::filesystem::current_path(previous);
}

TEST(TemplateArchive, DamageAnywhereGivesTheTrueTextOrNone) {
    const TempFolder folder;
    WriteArchive(folder, {{"A.xml", "<a>value</a>"}});
    const Wire sound = folder.Read("LocalXml.zip");
    for (size_t i = 0; i < sound.size(); ++i) {
        for (const Wire& damaged : {Wire(sound).U8(i, sound[i] ^ 0x04), sound.Slice(0, i)}) {
            folder.Write("LocalXml.zip", damaged);
            CXmlWrapper document;
            if (!LoadXmlFromZip(document, folder.Path("A.xml"))) continue;
            EXPECT_EQ(document.Top().GetSubDoc(), "<a>value</a>\n") << i;
        }
    }
}

TEST(TemplateArchive, WithoutOneNoDeviceHasATemplate) {
    const TempFolder full, empty;
    UseTemplates(full);
    EXPECT_EQ(FindLocalXmlPath({}), full.Path() + "/FAMILY.xml");
    EXPECT_FALSE(LoadTemplateCatalog(empty.Path() + '/'));
    EXPECT_EQ(FindLocalXmlPath({}), "");
}

TEST(AbilityLog, CutsLongLinesAndKeepsItsCallback) {
    static std::string line;
    ASSERT_TRUE(AbilitySetLogCallback([](LogLevel, const char* text) { line = text; }));
    EXPECT_FALSE(AbilitySetLogCallback(nullptr));
    AbilityLog(LogLevel::Info, "%s", std::string(2000, 'x').c_str());
    EXPECT_EQ(line, "AbilityAnalyze---" + std::string(1006, 'x'));
}

// Gives each empty element a text, and returns how many there were.
size_t FillEmptyElements(XmlCursor element) {
    size_t count = 0;
    for (; element; element.NextSibling()) {
        count += FillEmptyElements(element.IntoElem());
        if (element.IntoElem() || !element.GetData().empty() || element.GetTagName() == "Output") continue;
        element.SetData("7");
        ++count;
    }
    return count;
}

// An element that stood out of order in the shipped template would lose the device's value.
TEST(ShippedTemplates, TakeEveryValueOfADeviceThatHasThemAll) {
    ASSERT_TRUE(AbilityInit());
    const AbilityDevice device{.diskCount = 7, .analogChannelCount = 7};
    CXmlWrapper generic;
    ASSERT_TRUE(LoadXmlFromZip(generic, FindLocalXmlPath(device)));

    for (const auto& [type, root] :
         {std::pair(1u, "BasicCapability"), std::pair(4u, "CurrentCompressInfo")}) {
        const XmlCursor section = generic.Top().FindChildElem(root);
        EXPECT_GT(FillEmptyElements(section.IntoElem()), 100u);
        const std::string reported = section.GetSubDoc();
        section.SetAttrib("xmlType", "mix");
        EXPECT_EQ(
            AbilityGetAbility(device, {.type = type, .deviceAnswer = reported, .outputSize = 1 << 20}).text,
            section.GetSubDoc());
    }
}

}  // namespace
}  // namespace quorvex::test
