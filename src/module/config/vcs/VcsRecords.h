#pragma once

#include <quorvex/vcs.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertVcsWindow(OnWire<44> wire, ZAFO_DVR_VCS_WINDOW& window);
void ConvertVcsScreen(OnWire<9912> wire, ZAFO_DVR_VCS_SCREEN& screen);
void ConvertVcsScreenAll(OnWire<158600> wire, ZAFO_DVR_VCS_SCREEN_ALL& all);
void ConvertVcsInputSignal(OnWire<344> wire, ZAFO_DVR_VCS_INPUT_SIGNAL& signal);
void ConvertVcsInputSignalAll(OnWire<77064> wire, ZAFO_DVR_VCS_INPUT_SIGNAL_ALL& all);
void ConvertVcsNetworkSignal(OnWire<352> wire, ZAFO_DVR_VCS_NETWORK_SIGNAL& signal);
void ConvertVcsOutput(OnWire<88> wire, ZAFO_DVR_VCS_OUTPUT& output);
void ConvertVcsLocalDevice(OnWire<52> wire, ZAFO_DVR_VCS_LOCAL_DEVICE& device);
void ConvertVcsNetworkDevice(OnWire<52> wire, ZAFO_DVR_VCS_NETWORK_DEVICE& device);
void ConvertVcsDeviceCfg(OnWire<176> wire, ZAFO_DVR_VCS_DEVICE_CFG& cfg);
void ConvertVcsBaseCfg(OnWire<568> wire, ZAFO_DVR_VCS_BASE_CFG& cfg);
void ConvertVcsCfg1614(OnWire<72> wire, ZAFO_DVR_CFG1614& cfg);
void ConvertVcsPlanStart(OnWire<8> wire, ZAFO_DVR_VCS_PLAN_START& start);
void ConvertVcsPlanTime(OnWire<12> wire, ZAFO_DVR_VCS_PLAN_TIME& time);
void ConvertVcsPlanItem(OnWire<44> wire, ZAFO_DVR_VCS_PLAN_ITEM& item);
void ConvertVcsPlan(OnWire<1608> wire, ZAFO_DVR_VCS_PLAN& plan);
void ConvertVcsStatus(OnWire<140> wire, ZAFO_DVR_VCS_STATUS& status);
void ConvertVcsLocalOutput(OnWire<16> wire, ZAFO_DVR_VCS_LOCAL_OUTPUT& output);
void ConvertVcsNetworkOutput(OnWire<28> wire, ZAFO_DVR_VCS_NETWORK_OUTPUT& output);
void ConvertVcsDisplayOutput(OnWire<724> wire, ZAFO_DVR_VCS_DISPLAY_OUTPUT& output);
void ConvertVcsDisplayScreen(OnWire<28> wire, ZAFO_DVR_VCS_DISPLAY_SCREEN& screen);
void ConvertVcsUserRight(OnWire<28> wire, ZAFO_DVR_VCS_USER_RIGHT& right);
void ConvertVcsUserEntry(OnWire<28> wire, ZAFO_DVR_VCS_USER_ENTRY& entry);
void ConvertVcsUser(OnWire<36056> wire, ZAFO_DVR_VCS_USER& user);
void ConvertDeviceIDInfoHostToNet(OnWire<104> wire, ZAFO_DVR_VCS_DEVICE_ID& id);
void ConvertVcsCfg1650(OnWire<64> wire, ZAFO_DVR_CFG1650& item);
void ConvertVcsAddressBlock(OnWire<104> wire, ZAFO_DVR_VCS_ADDRESS_BLOCK& block);
void ConvertVcsAddresses(OnWire<276> wire, ZAFO_DVR_VCS_ADDRESSES& item);
void ConvertVcsCfg1654(OnWire<88> wire, ZAFO_DVR_CFG1654& item);
void ConvertVcsCfg1656(OnWire<36> wire, ZAFO_DVR_CFG1656& item);
void ConvertVcsScreenRemote(OnWire<80> wire, ZAFO_DVR_VCS_SCREEN_REMOTE& remote);
void ConvertVcsScreenControl(OnWire<80> wire, ZAFO_DVR_VCS_SCREEN_CONTROL& control);
void ConvertVcsInputStatus(OnWire<80> wire, ZAFO_DVR_VCS_INPUT_STATUS& status);
void ConvertVcsText(OnWire<40> wire, ZAFO_DVR_VCS_TEXT& text);
void ConvertVcsDeviceItem(OnWire<1780> wire, ZAFO_DVR_VCS_DEVICE_ITEM& device);
void ConvertVcsAbilityGroup(OnWire<132> wire, ZAFO_DVR_VCS_ABILITY_GROUP& group);
void ConvertVcsAbility600(OnWire<608> wire, ZAFO_DVR_VCS_ABILITY600& ability);
void ConvertVcsAbilityEntry(OnWire<20> wire, ZAFO_DVR_VCS_ABILITY_ENTRY& entry);
void ConvertVcsAbility610(OnWire<456> wire, ZAFO_DVR_VCS_ABILITY610& ability);
void ConvertVcsListedScreen(OnWire<28> wire, ZAFO_DVR_VCS_DISPLAY_SCREEN& screen);
void ConvertOlderScreenRemote(OnWire<84> wire, ZAFO_DVR_VCS_SCREEN_REMOTE& remote);

}  // namespace quorvex
