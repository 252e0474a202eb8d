#include "module/config/vcs/VcsRecords.h"

#include "base/protocol/Versions.h"
#include "base/usercontrol/DeviceFacts.h"
#include "module/config/common/SkippedRecords.h"
#include "module/config/decoder/SourceRecords.h"

namespace quorvex {

namespace {

// These records carry the addresses of a stream's source in network order, unlike a decoder's.
void ConvertEmbeddedDecode(OnWire<252> wire, ZAFO_DVR_DYNAMIC_DECODE_V30& decode) {
    wire.SizeWord(decode, kUncheckedHead);
    ConvertDynamicDecodeSource(wire, decode.struSource, Octets::Network);
}

// Control type 3 has one argument, and the types 4 and 5 have two.
void MapControlArguments(WireMap wire, size_t offset, uint32_t type, uint8_t (&arguments)[2]) {
    if (type == 3) wire.At(offset, arguments[0]);
    if (type == 4 || type == 5) wire.At(offset, arguments);
}

}  // namespace

void ConvertVcsWindow(OnWire<44> wire, ZAFO_DVR_VCS_WINDOW& window) {
    wire.SizeWord(window);
    wire.At(4, window.byField4);
    wire.At(6, window.wField6);
    wire.At(8, window.dwField8);
    wire.At(12, window.wField12);
    wire.At(20, window.byField20);
    wire.At(24, window.dwField24);
}

void ConvertVcsScreen(OnWire<9912> wire, ZAFO_DVR_VCS_SCREEN& screen) {
    wire.SizeWord(screen);
    wire.At(4, screen.byField4);
    wire.Text(8, screen.sName);
    wire.At(40, screen.struWindows, ConvertVcsWindow);
    wire.At(9896, screen.byField9896);
}

void ConvertVcsScreenAll(OnWire<158600> wire, ZAFO_DVR_VCS_SCREEN_ALL& all) {
    wire.GetOnly();
    wire.SizeWord(all);
    wire.At(158596, all.byField158596);
    if (wire.Device().version >= kDeviceVersion41) return wire.At(4, all.struScreens, ConvertVcsScreen);
    MapOrSkip(wire, 4, all.struScreens, ConvertVcsScreen);
}

void ConvertVcsInputSignal(OnWire<344> wire, ZAFO_DVR_VCS_INPUT_SIGNAL& signal) {
    wire.SizeWord(signal);
    wire.At(4, signal.byField4);
    wire.At(6, signal.wField6);
    wire.At(8, signal.sName);
    wire.At(40, signal.byField40);
    wire.At(48, signal.struDecode, ConvertEmbeddedDecode);
    wire.At(300, signal.wField540);
    wire.At(308, signal.byField548);
    wire.At(310, signal.byField550);
    wire.At(342, signal.byField582);
}

void ConvertVcsInputSignalAll(OnWire<77064> wire, ZAFO_DVR_VCS_INPUT_SIGNAL_ALL& all) {
    wire.GetOnly();
    wire.SizeWord(all);
    MapOrSkip(wire, 4, all.struSignals, ConvertVcsInputSignal);
    wire.At(77060, all.byField130820);
}

void ConvertVcsNetworkSignal(OnWire<352> wire, ZAFO_DVR_VCS_NETWORK_SIGNAL& signal) {
    wire.SizeWord(signal);
    wire.At(4, signal.sName);
    wire.At(36, signal.struDecode, ConvertEmbeddedDecode);
    wire.At(288, signal.byField528);
    wire.At(292, signal.byField532);
    wire.At(324, signal.byField564);
}

void ConvertVcsOutput(OnWire<88> wire, ZAFO_DVR_VCS_OUTPUT& output) {
    wire.SizeWord(output, {.onGet = HeadRule::kUnchecked});
    wire.At(4, output.byField4);
    wire.At(6, output.wField6);
    wire.At(8, output.byField8);
    wire.At(16, output.byField16);
    wire.At(20, output.dwField20);
    wire.At(24, output.byField24);
    const auto innerSize = [](uint32_t) { return 52U; };
    wire.Translate<uint32_t>(12, output.dwInnerSize, innerSize, innerSize);
}

void ConvertVcsLocalDevice(OnWire<52> wire, ZAFO_DVR_VCS_LOCAL_DEVICE& device) {
    wire.At(0, device.byField0);
    wire.At(12, device.byField132);
}

void ConvertVcsNetworkDevice(OnWire<52> wire, ZAFO_DVR_VCS_NETWORK_DEVICE& device) {
    wire.Address(0, device.struAddress, Octets::Reversed);
    wire.At(24, device.wPort);
}

void ConvertVcsDeviceCfg(OnWire<176> wire, ZAFO_DVR_VCS_DEVICE_CFG& cfg) {
    wire.SizeWord(cfg, {.onGet = HeadRule::kUnchecked});
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byMode);
    wire.At(6, cfg.byField6);
    wire.At(12, cfg.sField12);
    wire.At(44, cfg.byField44);
    wire.At(60, cfg.byField60);
    wire.At(144, cfg.byField264);
    if (cfg.byMode == ZAFO_VCS_DEVICE_LOCAL) wire.At(92, cfg.uLink.struLocal, ConvertVcsLocalDevice);
    if (cfg.byMode == ZAFO_VCS_DEVICE_NETWORK) wire.At(92, cfg.uLink.struNetwork, ConvertVcsNetworkDevice);
}

void ConvertVcsBaseCfg(OnWire<568> wire, ZAFO_DVR_VCS_BASE_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(12, cfg.wField12);
    wire.At(20, cfg.dwField20);
    wire.At(24, cfg.wField24);
}

void ConvertVcsCfg1614(OnWire<72> wire, ZAFO_DVR_CFG1614& cfg) {
    wire.GetOnly();
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertVcsPlanStart(OnWire<8> wire, ZAFO_DVR_VCS_PLAN_START& start) {
    wire.At(0, start.wField0);
    wire.At(2, start.byField2);
}

void ConvertVcsPlanTime(OnWire<12> wire, ZAFO_DVR_VCS_PLAN_TIME& time) {
    wire.At(0, time.byField0);
    wire.At(4, time.wField4);
    wire.At(6, time.byField6);
}

void ConvertVcsPlanItem(OnWire<44> wire, ZAFO_DVR_VCS_PLAN_ITEM& item) {
    wire.At(0, item.byField0);
    wire.At(2, item.wField2);
    wire.At(4, item.byField4);
    wire.At(8, item.dwField8);
}

void ConvertVcsPlan(OnWire<1608> wire, ZAFO_DVR_VCS_PLAN& plan) {
    wire.SizeWord(plan);
    wire.At(4, plan.byField4);
    wire.At(5, plan.byType);
    wire.At(8, plan.sName);
    wire.At(132, plan.dwField132);
    wire.At(136, plan.struItems, ConvertVcsPlanItem);
    if (plan.byType == ZAFO_VCS_PLAN_WITH_START) wire.At(40, plan.struStart, ConvertVcsPlanStart);
    if (plan.byType == ZAFO_VCS_PLAN_WITH_TIMES) wire.At(48, plan.struTimes, ConvertVcsPlanTime);
}

void ConvertVcsStatus(OnWire<140> wire, ZAFO_DVR_VCS_STATUS& status) {
    wire.GetOnly();
    wire.SizeWord(status);
    wire.At(4, status.dwField4);
    wire.At(8, status.dwField8);
    wire.At(12, status.byField12);
}

void ConvertVcsLocalOutput(OnWire<16> wire, ZAFO_DVR_VCS_LOCAL_OUTPUT& output) {
    wire.At(0, output.byField0);
    wire.At(4, output.dwField4);
    wire.At(8, output.byField8);
    wire.At(12, output.dwField12);
}

void ConvertVcsNetworkOutput(OnWire<28> wire, ZAFO_DVR_VCS_NETWORK_OUTPUT& output) {
    wire.Address(0, output.struAddress, Octets::Network);
    wire.At(24, output.wPort);
    wire.At(26, output.byField146);
}

void ConvertVcsDisplayOutput(OnWire<724> wire, ZAFO_DVR_VCS_DISPLAY_OUTPUT& output) {
    wire.SizeWord(output);
    wire.At(4, output.byField4);
    wire.At(8, output.byField8);
    wire.At(40, output.dwField40);
    wire.At(44, output.wField44);
    wire.At(48, output.wField48);
    wire.At(496, output.byField496);
    wire.At(498, output.byMode);
    if (output.byMode == ZAFO_VCS_OUTPUT_LOCAL) wire.At(500, output.uLink.struLocal, ConvertVcsLocalOutput);
    if (output.byMode == ZAFO_VCS_OUTPUT_NETWORK)
        wire.At(500, output.uLink.struNetwork, ConvertVcsNetworkOutput);
}

void ConvertVcsDisplayScreen(OnWire<28> wire, ZAFO_DVR_VCS_DISPLAY_SCREEN& screen) {
    wire.SizeWord(screen);
    wire.At(4, screen.wField4);
    wire.At(6, screen.byField6);
    wire.At(8, screen.dwField8);
}

void ConvertVcsUserRight(OnWire<28> wire, ZAFO_DVR_VCS_USER_RIGHT& right) {
    wire.At(0, right.byField0);
    wire.At(4, right.dwField4);
    wire.At(8, right.wField8);
}

void ConvertVcsUserEntry(OnWire<28> wire, ZAFO_DVR_VCS_USER_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(4, entry.dwField4);
}

void ConvertVcsUser(OnWire<36056> wire, ZAFO_DVR_VCS_USER& user) {
    wire.SizeWord(user);
    wire.Scrambled(4, user.sUserName);
    wire.Scrambled(36, user.sPassword);
    wire.Address(52, user.struAddress, Octets::Network);
    wire.At(76, user.byField196);
    wire.At(84, user.dwField204);
    wire.At(88, user.struRights, ConvertVcsUserRight);
    wire.At(28760, user.struField28880, ConvertVcsUserEntry);
}

void ConvertDeviceIDInfoHostToNet(OnWire<104> wire, ZAFO_DVR_VCS_DEVICE_ID& id) {
    wire.SizeWord(id, {.logAs = "ConvertDeviceIDInfoHostToNet"});
    wire.At(4, id.dwField4);
    wire.At(36, id.dwField36);
    wire.At(40, id.dwField40);
}

void ConvertVcsCfg1650(OnWire<64> wire, ZAFO_DVR_CFG1650& item) {
    wire.SizeWord(item);
    wire.At(4, item.byField4);
    wire.At(8, item.byField8);
}

void ConvertVcsAddressBlock(OnWire<104> wire, ZAFO_DVR_VCS_ADDRESS_BLOCK& block) {
    wire.ClientSize(block, kUncheckedHead);
    wire.At(0, block.byField4);
    wire.Address(4, block.struAddress1, Octets::Network);
    wire.Address(28, block.struAddress2, Octets::Network);
    wire.Address(52, block.struAddress3, Octets::Network);
    wire.At(76, block.wPort);
    wire.At(78, block.byField442);
}

void ConvertVcsAddresses(OnWire<276> wire, ZAFO_DVR_VCS_ADDRESSES& item) {
    wire.SizeWord(item);
    wire.At(4, item.struBlocks, ConvertVcsAddressBlock);
}

void ConvertVcsCfg1654(OnWire<88> wire, ZAFO_DVR_CFG1654& item) {
    wire.SizeWord(item);
    wire.At(4, item.byField4);
    wire.At(8, item.byField8);
}

void ConvertVcsCfg1656(OnWire<36> wire, ZAFO_DVR_CFG1656& item) {
    wire.SizeWord(item);
    wire.At(4, item.byField4);
}

void ConvertVcsScreenRemote(OnWire<80> wire, ZAFO_DVR_VCS_SCREEN_REMOTE& remote) {
    wire.LengthHead(remote, {.version = 1});
    wire.At(4, remote.byField4);
    wire.At(8, remote.dwMode);
    MapControlArguments(wire, 12, remote.dwMode, remote.byArguments);
}

void ConvertVcsScreenControl(OnWire<80> wire, ZAFO_DVR_VCS_SCREEN_CONTROL& control) {
    wire.SizeWord(control);
    wire.At(4, control.dwType);
    wire.At(8, control.byField8);
    MapControlArguments(wire, 12, control.dwType, control.byArguments);
}

void ConvertVcsInputStatus(OnWire<80> wire, ZAFO_DVR_VCS_INPUT_STATUS& status) {
    wire.At(0, status.wField0);
    wire.At(2, status.byField2);
    wire.At(12, status.dwField12);
    wire.At(16, status.byField16);
}

void ConvertVcsText(OnWire<40> wire, ZAFO_DVR_VCS_TEXT& text) {
    wire.SizeWord(text);
    wire.At(4, text.byField4);
}

void ConvertVcsDeviceItem(OnWire<1780> wire, ZAFO_DVR_VCS_DEVICE_ITEM& device) {
    wire.GetOnly();
    wire.SizeWord(device);
    wire.At(4, device.dwField4);
    wire.At(8, device.dwField8);
    wire.At(12, device.byField12);
    wire.At(14, device.byKind);
    wire.At(15, device.byField15);
    wire.At(16, device.byField16);
    wire.At(32, device.byField32);
    wire.At(68, device.struBlocks, ConvertVcsAddressBlock);
    wire.At(272, device.byField992);
    wire.At(1728, device.dwField2448);
    if (device.byKind == ZAFO_VCS_KIND_NETWORK_SIGNAL) {
        wire.At(320, device.uDetails.struSignal, ConvertVcsNetworkSignal);
    } else if (device.byKind != ZAFO_VCS_KIND_BARE) {
        wire.At(320, device.uDetails.struParts, ConvertVcsCfg1654);
    }
}

void ConvertVcsAbilityGroup(OnWire<132> wire, ZAFO_DVR_VCS_ABILITY_GROUP& group) {
    wire.At(0, group.byField0);
    wire.At(4, group.dwField4);
}

void ConvertVcsAbility600(OnWire<608> wire, ZAFO_DVR_VCS_ABILITY600& ability) {
    wire.SizeWord(ability, kUncheckedHead);
    wire.At(4, ability.byField4);
    wire.At(17, ability.byField17);
    wire.At(20, ability.struGroups, ConvertVcsAbilityGroup);
    wire.At(548, ability.byField548);
    wire.At(550, ability.wField550);
    wire.At(558, ability.byField558);
}

void ConvertVcsAbilityEntry(OnWire<20> wire, ZAFO_DVR_VCS_ABILITY_ENTRY& entry) {
    wire.At(0, entry.dwField0);
    wire.At(4, entry.byField4);
}

void ConvertVcsAbility610(OnWire<456> wire, ZAFO_DVR_VCS_ABILITY610& ability) {
    wire.SizeWord(ability, kUncheckedHead);
    wire.At(4, ability.byField4);
    wire.At(28, ability.byField28);
    wire.At(30, ability.wField30);
    wire.At(32, ability.struEntries, ConvertVcsAbilityEntry);
}

void ConvertVcsListedScreen(OnWire<28> wire, ZAFO_DVR_VCS_DISPLAY_SCREEN& screen) {
    wire.SizeWord(screen, kUncheckedHead);
    wire.At(4, screen.wField4);
    wire.At(6, screen.byField6);
    wire.At(7, screen.byField7);
    wire.At(8, screen.dwField8);
    wire.At(12, screen.byField12);
}

// An older device takes the request of ZAFO_DVR_ScreenCtrl.
void ConvertOlderScreenRemote(OnWire<84> wire, ZAFO_DVR_VCS_SCREEN_REMOTE& remote) {
    wire.ClientSize(remote);
    wire.As<uint16_t>(0, remote.byField4[0]);
    wire.As<uint16_t>(2, remote.byField4[1]);
    OnWire<80> control = wire.Part<80>(4);
    control.WireLength();
    control.At(4, remote.dwMode);
    control.At(8, remote.byField4[3]);
    MapControlArguments(control, 12, remote.dwMode, remote.byArguments);
}

}  // namespace quorvex
