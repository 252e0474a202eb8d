// DecoderAbility, from the decoder's binary record or from the template.
#include "module/ability/AbilityLog.h"
#include "module/ability/AbilityText.h"
#include "module/ability/handlers/Handlers.h"
#include "module/ability/templates/LocalTemplate.h"

namespace quorvex {
namespace {

constexpr char kRoot[] = "DecoderAbility";

constexpr uint32_t Progressive(uint32_t width, uint32_t height, uint32_t frameRate) {
    return width / 16 << 20 | height / 2 << 8 | frameRate;
}

constexpr uint32_t Interlaced(uint32_t width, uint32_t height, uint32_t frameRate) {
    return 1u << 28 | Progressive(width, height, frameRate);
}

struct NamedResolution {
    uint32_t code;
    const char* name;
};

constexpr NamedResolution kResolutions[] = {
    {0, "NOT_AVALIABLE"},
    {Progressive(800, 600, 60), "SVGA_60HZ"},
    {Progressive(800, 600, 75), "SVGA_75HZ"},
    {Progressive(1024, 768, 60), "XGA_60HZ"},
    {Progressive(1024, 768, 75), "XGA_75HZ"},
    {Progressive(1280, 720, 50), "720P_50HZ"},
    {Progressive(1280, 720, 60), "720P_60HZ"},
    {Progressive(1280, 960, 60), "SXGA2_60HZ"},
    {Progressive(1280, 1024, 60), "SXGA_60HZ"},
    {Progressive(1600, 1200, 30), "UXGA_30HZ"},
    {Progressive(1600, 1200, 60), "UXGA_60HZ"},
    {Progressive(1680, 1050, 60), "WSXGA_60HZ"},
    {Progressive(1920, 1080, 24), "1080P_24HZ"},
    {Progressive(1920, 1080, 25), "1080P_25HZ"},
    {Progressive(1920, 1080, 30), "1080P_30HZ"},
    {Progressive(1920, 1080, 50), "1080P_50HZ"},
    {Progressive(1920, 1080, 60), "1080P_60HZ"},
    {Progressive(1920, 1200, 30), "WUXGA_30HZ"},
    {Progressive(1920, 1200, 60), "WUXGA_60HZ"},
    {Interlaced(1920, 1080, 50), "1080I_50HZ"},
    {Interlaced(1920, 1080, 60), "1080I_60HZ"},
};

struct OutputKind {
    const char* id;
    const char* name;
    ZAFO_OUTPUT_KIND code;
    ZAFO_DVR_OUTPUT_GROUP ZAFO_DVR_DECODER_ABILITY::*group;
};

constexpr OutputKind kOutputKinds[] = {
    {"1", "vga", ZAFO_OUTPUT_VGA, &ZAFO_DVR_DECODER_ABILITY::struVga},
    {"2", "bnc", ZAFO_OUTPUT_BNC, &ZAFO_DVR_DECODER_ABILITY::struBnc},
    {"3", "hdmi", ZAFO_OUTPUT_HDMI, &ZAFO_DVR_DECODER_ABILITY::struHdmi},
    {"4", "dvi", ZAFO_OUTPUT_DVI, &ZAFO_DVR_DECODER_ABILITY::struDvi},
};

void AddWindowModes(XmlCursor output, const ZAFO_DVR_OUTPUT_WINDOW_MODES& modes) {
    std::string list;
    for (const uint8_t mode : modes.byWindowModes) {
        if (mode != 0) AppendToList(list, mode);
    }
    output.AddChildElem("displayWindowMode").SetAttrib("opt", list);
}

void BuildVoutResourceEntry(XmlCursor parent, const ZAFO_DVR_DECODER_ABILITY& record,
                            const OutputKind& kind) {
    const ZAFO_DVR_OUTPUT_GROUP& group = record.*kind.group;
    const XmlCursor entry = parent.AddChildElem("VoutResourceEntry");
    entry.AddElem("id", kind.id);
    entry.AddElem("voutType", kind.name);
    AddMinMaxElem(entry, "voutNo", group.byFirstNumber, group.byFirstNumber + group.byCount);

    for (const uint32_t code : group.dwResolutions) {
        if (code == 0) continue;
        const XmlCursor resolution = entry.AddChildElem("VoutResolutionEntry");
        resolution.AddElem("resolutionName", ResolutionName(code));
        resolution.AddElem("index", std::to_string(code));
    }
    for (uint32_t i = 0; i < group.byCount; ++i) {
        const XmlCursor output = entry.AddChildElem("VoutChanDisplayEntry");
        output.AddElem("voutName", kind.name + std::to_string(i + 1));
        output.AddElem("voutID", std::to_string(group.byFirstNumber + i));
        for (const ZAFO_DVR_OUTPUT_WINDOW_MODES& modes : record.struWindowModes) {
            if (modes.byKind == kind.code && modes.byNumber == i + 1) AddWindowModes(output, modes);
        }
    }
}

AbilityAnswer FromRecord(const ZAFO_DVR_DECODER_ABILITY& record, size_t outputSize) {
    AbilityLog(LogLevel::Info, "Decoder--the ability is struct format");
    CXmlWrapper document;
    const XmlCursor root = document.AddRootElem(kRoot, "2.0");
    if (record.bySupportsAutoReboot) root.AddChildElem("SupportAutoReboot").AddElem("enable", "true");

    const XmlCursor decoding = root.AddChildElem("DecodeResource");
    AddMinMaxElem(decoding, "decodeChanNo", record.byFirstDecodeChannel,
                  record.byFirstDecodeChannel + record.byDecodeChannelCount);
    decoding.AddElem("dspNum", std::to_string(record.byDspCount));

    uint32_t outputCount = 0;
    for (const OutputKind& kind : kOutputKinds) {
        outputCount += (record.*kind.group).byCount;
    }
    const XmlCursor outputs = root.AddChildElem("VoutResource");
    outputs.AddElem("videoOutNum", std::to_string(outputCount));
    for (const OutputKind& kind : kOutputKinds) {
        BuildVoutResourceEntry(outputs, record, kind);
    }
    return GetDoc(root, outputSize);
}

AbilityAnswer FromTemplate(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    LocalTemplate local(device, "Decoder");
    if (const uint32_t error = local.LoadSection(kRoot, ZAFO_ERR_UNSUPPORTED)) return {error};

    const std::string wanted = CXmlWrapper(request.input).FindElem(kRoot).IntoElem().GetTagName();
    if (wanted.empty()) {
        AbilityLog(LogLevel::Info, "Decoder--return local xml immediately");
        return GetDoc(local.Section(), request.outputSize);
    }
    const XmlCursor part = local.Section().FindChildElem(wanted);
    if (!part) return {ZAFO_ERR_UNSUPPORTED};
    part.SetAttrib("xmlType", XmlTypeOf(local.Path()));
    AbilityLog(LogLevel::Info, "Decoder--return the special node[%s] ability", wanted.c_str());
    return GetDoc(part, request.outputSize);
}

}  // namespace

const char* ResolutionName(uint32_t code) {
    for (const NamedResolution& resolution : kResolutions) {
        if (resolution.code == code) return resolution.name;
    }
    return "ERROR";
}

AbilityAnswer ProcessDecoderAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    if (request.decoderRecord) return FromRecord(*request.decoderRecord, request.outputSize);
    return FromTemplate(device, request);
}

}  // namespace quorvex
