/*
 * Writes the basic capabilities that a device reports into the template's section. The template
 * sets the shape of the answer: an element it lacks is not added, and one that the device leaves
 * out keeps its template value. Fixed lists of names drive the hardware, software and reboot
 * groups, and elements outside them stay as they are. Hardware and software values of 0 remove
 * their element, apart from the two software names with handling of their own, while reboot values
 * are copied even when they are 0.
 */
#include "module/ability/merge/BasicCapabilityMerge.h"

#include <algorithm>

#include "module/ability/merge/ElementMerge.h"
#include "module/ability/templates/LocalTemplate.h"

namespace quorvex {
namespace {

// clang-format off
constexpr std::string_view kHardware[] = {
    "HardwareVersion", "AlarmInPortNum", "AlarmOutPortNum", "RS232Num", "RS485Num", "NetworkPortNum",
    "USBNum", "FlashSize", "RamSize", "USBVersion", "SDNum", "SATANum", "eSATANum", "miniSASNum",
    "VideoInNum", "AudioInNum", "VideoOutNum", "AudioOutNum", "AudioTalkNum", "SDSupport", "WiFiSupport",
    "POESupport", "IRSupport", "VideoOutSupport", "ResetSupport", "AnalogChannelNum", "IPChannelNum",
    "MultiNetworkCard", "NetworkCardNumber", "BondingSupport", "VGANumber", "HDMINumber", "CVBSNumber",
    "AuxoutNumber", "RAIDType"};

// Two of these names do not follow the general rule in MergeSoftware: LocalVout, whose value sits
// in an attribute of a child, and FENDOVersion.
constexpr std::string_view kSoftware[] = {
    "NewHdNo", "MaxNetworkHDNum", "NasSupport", "NasNumber", "ShowStringNumber", "MotionDetectAlarmSupport",
    "VILostAlarmSupport", "HideAlarmSupport", "ShelterSupport", "RtspSupport", "RtpoverRtspSupport",
    "RtspoverHttpSupport", "NtpSupport", "EptzSupport", "PtzSupport", "DDNSSupport", "DDNSHostType",
    "SNMPSupport", "SNMPVersion", "UPNPSupport", "iSCSISupport", "iSCSINum", "Ipv6Support", "VCASupport",
    "MultipleStreamSupport", "SubStreamSupport", "EmailSupport", "FENDOVersion", "ZeroChanNumber",
    "BackupSupport", "FindFileByEventSupport", "SmartSearchSupport", "ATMSupport", "FileLockSupport",
    "BitrateLimitSupport", "MaxLoginNum", "MaxPreviewNum", "MaxPlayBackNum", "MaxChanLinkNum",
    "ShutDownSupport", "FrameFreezeSupport", "HDgroupConfig", "RS232Config", "PPPoEConfig",
    "RedundancyRecord", "VideoOutScaleConfig", "GuestUser", "UploadFTP", "NotSupportDiskQuota",
    "LocalVout", "SingleStorageMaxCap", "IPCPlug"};

// Children of NeedReboot, which is itself a child of SoftwareCapability.
constexpr std::string_view kReboot[] = {
    "ImportConfigurationFileReboot", "EsataUseageChange", "AlarmInTypeChange", "AnalogChanEnableChange",
    "RestoreConfig", "RS232workModeChange", "NetPortChange", "RtspPortChange", "DhcpEnableChange",
    "HttpPortChange", "PPPoEChange", "NetMultiCastIPChange", "HardDiskParamChange", "RecordTimeChange",
    "VideoEncodeTypeChange", "AudioEncodeTypeChange", "StandardTypeChange", "DehazeEnableChange",
    "LineCodingEnableChange", "LocalOutputEnableChange", "LocalMainVoutTypeChange"};
// clang-format on

void MergeHardware(MergeLevel& level, bool keepChannelCounts) {
    for (const std::string_view name : kHardware) {
        // The caller has already set these counts from the device's own data, and copying would
        // undo that. If AnalogChannelNum had been set to 16 and the answer said 0, the element
        // would be removed.
        if (keepChannelCounts && std::ranges::count(kChannelCountElements, name) > 0) continue;
        MergeCapabilityElem(level, name);
    }
}

void MergeLocalOutputs(MergeLevel& level) {
    const std::optional<MergeLevel> outputs = EnterBoth(level, "LocalVout");
    // Takes the first attribute of the device's first child, whatever its name, and stores it as
    // "opt" on the template's first child. A LocalVout without children in the answer changes
    // nothing.
    if (outputs && outputs->device) outputs->local.SetAttrib("opt", outputs->device.GetFirstAttribValue());
}

void MergeSoftware(MergeLevel& level) {
    for (const std::string_view name : kSoftware) {
        if (name == "LocalVout") {
            MergeLocalOutputs(level);
        } else if (name == "FENDOVersion") {
            MergeElem(level, name);  // 0 is a version like any other.
        } else {
            MergeCapabilityElem(level, name);
        }
    }
    if (auto reboot = EnterBoth(level, "NeedReboot")) {
        for (const std::string_view name : kReboot) {
            MergeElem(*reboot, name);
        }
    }
}

}  // namespace

// The const on the template's wrapper does not keep its content fixed. The cursors taken from it
// edit the document in place, and the section printed at the end is the edited one.
AbilityAnswer MergeBasicCapability(const CXmlWrapper& local, const CXmlWrapper& device, size_t outputSize,
                                   bool keepChannelCounts) {
    const XmlCursor section = FindTemplateSection(local, "BasicCapability");
    MergeLevel level = ChildrenOf(section, device.FindElem("BasicCapability"));
    if (auto hardware = EnterBoth(level, "HardwareCapability")) MergeHardware(*hardware, keepChannelCounts);
    if (auto software = EnterBoth(level, "SoftwareCapability")) MergeSoftware(*software);
    return AnswerWithMerged(section, outputSize);
}

}  // namespace quorvex
