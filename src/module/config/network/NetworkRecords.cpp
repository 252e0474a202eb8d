#include "module/config/network/NetworkRecords.h"

#include "base/protocol/Versions.h"

namespace quorvex {
namespace {

constexpr Octets kOrder = Octets::Reversed;

void ConvertIPv4Interface(OnWire<24> wire, ZAFO_DVR_IPV4_NET_INTERFACE& entry) {
    wire.IPv4(0, entry.sAddress1, kOrder);
    wire.IPv4(4, entry.sAddress2, kOrder);
    wire.At(8, entry.dwField32);
    wire.At(12, entry.wField36);
    wire.At(16, entry.byHardwareAddress);
}

void ConvertInterface(OnWire<64> wire, ZAFO_DVR_NET_INTERFACE& entry) {
    wire.Address(0, entry.struAddress1, kOrder);
    wire.Address(24, entry.struAddress2, kOrder);
    wire.At(48, entry.dwField288);
    wire.At(52, entry.wField292);
    wire.At(54, entry.wField294);
    wire.At(56, entry.byHardwareAddress);
}

void ConvertMultiInterface(OnWire<140> wire, ZAFO_DVR_MULTI_NET_INTERFACE& entry) {
    wire.Address(0, entry.struAddress1, kOrder);
    wire.Address(24, entry.struAddress2, kOrder);
    wire.At(48, entry.dwField288);
    wire.At(54, entry.wField294);
    wire.At(56, entry.byHardwareAddress);
    wire.At(64, entry.byField304);
    wire.Address(68, entry.struAddress3, kOrder);
    wire.Address(92, entry.struAddress4, kOrder);
    wire.Address(116, entry.struAddress5, kOrder);
}

bool LacksMultiNetwork(const DeviceFacts& device) {
    constexpr uint8_t kHasMultiNetwork = 0x08;
    return device.version < kDeviceVersion30 || !(device.info.byte55 & kHasMultiNetwork);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_IPV4_NETWORK, 0x20100},
     .set = {ZAFO_CFG_SET_IPV4_NETWORK, 0x20101},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg102>.FailingOnlyAtItsLengthWord()},
    {.get = {ZAFO_CFG_GET_NETWORK, 0x110000},
     .set = {ZAFO_CFG_SET_NETWORK, 0x110001, Pace::Slower},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1000>.FailingOnlyAtItsLengthWord(),
     .routine = {ServeOldCfg1000, IsBelow<kDeviceVersion30>}},
    {.get = {ZAFO_CFG_GET_MULTI_NETWORK, 0x111082},
     .set = {ZAFO_CFG_SET_MULTI_NETWORK, 0x111083},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg1161>.FailingOnlyAtItsLengthWord(),
     .routine = {ServeOldCfg1161, LacksMultiNetwork}},
};

}  // namespace

extern constexpr ConfigTable kNetworkTable{.rows = kRows};

void ConvertCfg102(OnWire<264> wire, ZAFO_DVR_IPV4_NET_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struInterface, ConvertIPv4Interface);
    wire.IPv4(52, cfg.sAddress92, kOrder);
    wire.At(56, cfg.wField108);
    wire.At(58, cfg.wField372);
    wire.IPv4(60, cfg.sAddress110, kOrder);
    wire.IPv4(64, cfg.sMulticastAddress, kOrder);
    wire.IPv4(68, cfg.sAddress142, kOrder);
    wire.IPv4(72, cfg.sAddress158, kOrder);
    wire.At(76, cfg.byField174);
    wire.At(204, cfg.dwField304);
    wire.At(208, cfg.sField308);
    wire.At(240, cfg.byField340);
    wire.IPv4(260, cfg.sAddress356, kOrder);
}

void ConvertCfg1000(OnWire<492> wire, ZAFO_DVR_NET_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struInterface, ConvertInterface);
    wire.Address(132, cfg.struAddress612, kOrder);
    wire.Address(156, cfg.struAddress756, kOrder);
    wire.Address(180, cfg.struAddress900, kOrder);
    wire.At(204, cfg.wField1044);
    wire.At(206, cfg.wField1046);
    wire.At(208, cfg.wField1048);
    wire.At(210, cfg.byField1050);
    wire.At(211, cfg.byField1051);
    wire.Address(220, cfg.struAddress1052, kOrder);
    wire.Address(244, cfg.struAddress1196, kOrder);
    wire.At(268, cfg.sField1340);
    wire.At(334, cfg.wField1406);
    wire.Address(340, cfg.struMulticastAddress, kOrder);
    wire.Address(364, cfg.struAddress1552, kOrder);
    wire.At(388, cfg.dwField1696);
    wire.At(392, cfg.sField1700);
    wire.At(424, cfg.byField1732);
    wire.Address(444, cfg.struAddress1748, kOrder);
}

void ConvertCfg1161(OnWire<852> wire, ZAFO_DVR_MULTI_NET_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(8, cfg.struInterface, ConvertMultiInterface);
    wire.Address(568, cfg.struAddress2968, kOrder);
    wire.Address(592, cfg.struAddress3112, kOrder);
    wire.Address(616, cfg.struAddress3256, kOrder);
    wire.At(640, cfg.wField3400);
    wire.At(642, cfg.wField3402);
    wire.At(644, cfg.wField3404);
    wire.At(646, cfg.sField3406);
    wire.At(710, cfg.wField3470);
    wire.At(712, cfg.wField3472);
    wire.At(714, cfg.wField3474);
    wire.Address(724, cfg.struMulticastAddress, kOrder);
    wire.At(748, cfg.dwField3628);
    wire.At(752, cfg.sField3632);
    wire.At(784, cfg.byField3664);
    wire.Address(804, cfg.struAddress3680, kOrder);
}

}  // namespace quorvex
