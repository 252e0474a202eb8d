// BasicCapability: the template, corrected by the device's own counts and then by its answer.
#include "module/ability/AbilityLog.h"
#include "module/ability/handlers/Handlers.h"
#include "module/ability/merge/BasicCapabilityMerge.h"
#include "module/ability/templates/LocalTemplate.h"
#include "module/ability/templates/TemplateArchive.h"
#include "module/ability/templates/TemplateCatalog.h"

namespace quorvex {
namespace {

// What a device has none of is left out.
void SetCount(XmlCursor& level, std::string_view name, uint32_t count) {
    // An element that the template lacks is not added, so a count can correct or remove an entry
    // but not introduce one.
    if (!level.FindElem(name)) return;
    if (count == 0) {
        level.RemoveElem();
    } else {
        level.SetData(std::to_string(count));
    }
}

// All three elements get the same number: with 16 analog channels each one present reads 16, and
// with 0 each is removed.
void SetChannelCounts(XmlCursor hardware, uint32_t count) {
    AbilityLog(LogLevel::Info, "SoftHardware--change VideoInNum,AudioInNum and AnalogChannelNum");
    XmlCursor level = hardware.IntoElem();
    for (const std::string_view name : kChannelCountElements) {
        SetCount(level, name, count);
    }
}

void SetDiskCount(XmlCursor hardware, uint32_t count) {
    if (!hardware) return;
    AbilityLog(LogLevel::Info, "SoftHardware--%s HardDiskNum", count == 0 ? "remove" : "change");
    XmlCursor level = hardware.IntoElem();
    SetCount(level, "HardDiskNum", count);
}

}  // namespace

AbilityAnswer ProcessSoftHardwareAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request) {
    LocalTemplate local(device, "SoftHardware");
    if (local.Path().empty()) return DeviceAnswerUnchanged(request);
    if (const uint32_t error = local.Load(request.deviceResult)) return {error};

    const std::string fileName = FileNameOf(local.Path());
    const XmlCursor section = FindTemplateSection(local.Document(), "BasicCapability");
    const XmlCursor hardware = section.FindChildElem("HardwareCapability");
    // For a file on the model list, the merge takes the channel counts from the device's answer.
    // For any other file they are set here, and the same flag tells the merge to leave them alone.
    const bool countsFromDevice = !IsOnModelList(fileName);
    if (countsFromDevice) SetChannelCounts(hardware, device.analogChannelCount);
    // HardDiskNum is not among the names that the merge copies, so this count survives into the
    // merged answer.
    SetDiskCount(hardware, device.diskCount);

    if (request.deviceResult == ZAFO_ERR_UNSUPPORTED) {
        // The counts were set before this point, so the answer made from the template alone
        // carries them too. Its xmlType comes from the file name, whereas a merged answer is
        // marked "mix".
        if (!section) return {ZAFO_ERR_UNSUPPORTED};
        section.SetAttrib("xmlType", XmlTypeOf(fileName));
        AbilityLog(LogLevel::Info, "SoftHardware--device not support, return local xml immediately");
        return GetDoc(section, request.outputSize);
    }
    const CXmlWrapper reported(request.deviceAnswer);
    AbilityLog(LogLevel::Info, "SoftHardware--parse over");
    return MergeBasicCapability(local.Document(), reported, request.outputSize, countsFromDevice);
}

}  // namespace quorvex
