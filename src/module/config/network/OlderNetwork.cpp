// The newer network records on devices that only know an older one.
#include "base/wire/DeviceRequest.h"
#include "module/config/network/NetworkRecords.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

// A first-generation device keeps struAddress1052 in another record, that of public command 222.
constexpr uint32_t kGetServiceRecord = 0x20110;
constexpr uint32_t kSetServiceRecord = 0x20111;
constexpr size_t kServiceRecordSize = 680;
constexpr size_t kServiceAddressAt = 4;

void ConvertServiceAddress(OnWire<4> wire, ZAFO_DVR_IPADDR& address) {
    wire.IPv4(0, address.sIPv4, Octets::Reversed);
}

// Not every such device has the record, so neither direction fails without it.
void ReadServiceAddress(const Device& device, ZAFO_DVR_IPADDR& address) {
    Buffer record = DeviceRequest(device, kGetServiceRecord).ReadUpTo(kServiceRecordSize).value_or(Buffer());
    record.resize(kServiceRecordSize);
    FromWire(ConvertServiceAddress, Bytes(record).subspan(kServiceAddressAt), address);
}

void WriteServiceAddress(const Device& device, const ZAFO_DVR_IPADDR& address) {
    const auto record = DeviceRequest(device, kGetServiceRecord).ReadUpTo(kServiceRecordSize);
    if (!record || record->size() != kServiceRecordSize) return;
    DeviceRequest(device, kSetServiceRecord)
        .Append(Bytes(*record).first(kServiceAddressAt))
        .Record(ConvertServiceAddress, &address)
        .Append(Bytes(*record).subspan(kServiceAddressAt + sizeof(uint32_t)))
        .Send();
}

void ConvertInterface102To1000(FormMap& form, ZAFO_DVR_IPV4_NET_INTERFACE& older,
                               ZAFO_DVR_NET_INTERFACE& newer) {
    form.Pair(older.sAddress1, newer.struAddress1.sIPv4);
    form.Pair(older.sAddress2, newer.struAddress2.sIPv4);
    form.Pair(older.dwField32, newer.dwField288);
    form.Pair(older.wField36, newer.wField292);
    form.Pair(older.byHardwareAddress, newer.byHardwareAddress);
    if (form.ToNewer()) newer.wField294 = 1500;
}

void ConvertCfg102To1000(FormMap& form, ZAFO_DVR_IPV4_NET_CFG& older, ZAFO_DVR_NET_CFG& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struInterface, newer.struInterface, ConvertInterface102To1000);
    form.Pair(older.sAddress92, newer.struAddress900.sIPv4);
    form.Pair(older.wField108, newer.wField1048);
    form.Pair(older.sAddress110, newer.sField1340);
    form.Pair(older.sMulticastAddress, newer.struMulticastAddress.sIPv4);
    form.Pair(older.sAddress142, newer.struAddress1552.sIPv4);
    form.Pair(older.dwField304, newer.dwField1696);
    form.Pair(older.sField308, newer.sField1700);
    form.Pair(older.byField340, newer.byField1732);
    form.Pair(older.sAddress356, newer.struAddress1748.sIPv4);
    form.Pair(older.wField372, newer.wField1406);
    if (form.ToNewer()) {
        newer.byField1050 = 0xFF;
        newer.wField1404 = 7070;
    }
}

void ConvertInterface1000To1161(FormMap& form, ZAFO_DVR_NET_INTERFACE& older,
                                ZAFO_DVR_MULTI_NET_INTERFACE& newer) {
    form.Pair(older.struAddress1, newer.struAddress1);
    form.Pair(older.struAddress2, newer.struAddress2);
    form.Pair(older.dwField288, newer.dwField288);
    form.Pair(older.wField294, newer.wField294);
    form.Pair(older.byHardwareAddress, newer.byHardwareAddress);
}

void ConvertCfg1000To1161(FormMap& form, ZAFO_DVR_NET_CFG& older, ZAFO_DVR_MULTI_NET_CFG& newer) {
    form.SizeWords(older, newer);
    form.Pair(older.struInterface, newer.struInterface, ConvertInterface1000To1161);
    form.Pair(older.struInterface[0].wField292, newer.wField3472);
    form.Pair(older.byField1050, newer.struInterface[0].byField304);
    form.Pair(older.struAddress1552, newer.struInterface[0].struAddress3);
    form.Pair(older.struAddress1052, newer.struInterface[0].struAddress4);
    form.Pair(older.struAddress1196, newer.struInterface[0].struAddress5);
    form.Pair(older.struAddress612, newer.struAddress2968);
    form.Pair(older.struAddress756, newer.struAddress3112);
    form.Pair(older.struAddress900, newer.struAddress3256);
    form.Pair(older.wField1044, newer.wField3400);
    form.Pair(older.wField1046, newer.wField3402);
    form.Pair(older.wField1048, newer.wField3404);
    form.Pair(older.sField1340, newer.sField3406);
    form.Pair(older.wField1404, newer.wField3470);
    form.Pair(older.wField1406, newer.wField3474);
    form.Pair(older.struMulticastAddress, newer.struMulticastAddress);
    form.Pair(older.dwField1696, newer.dwField3628);
    form.Pair(older.sField1700, newer.sField3632);
    form.Pair(older.byField1732, newer.byField3664);
    form.Pair(older.struAddress1748, newer.struAddress3680);
    if (form.ToNewer()) newer.byField5 = 1;
}

bool GetThroughIPv4Record(const CONFIG_PARAM& call) {
    ZAFO_DVR_IPV4_NET_CFG older{};
    ZAFO_DVR_NET_CFG newer{};
    if (!ReadConfig(call.login, ZAFO_CFG_GET_IPV4_NETWORK, call.channel, older)) return Failure();
    if (!ToNewerForm(ConvertCfg102To1000, older, newer)) return Failure();
    ReadServiceAddress(call.login, newer.struAddress1052);
    return Deliver(call, newer);
}

bool SetThroughIPv4Record(const CONFIG_PARAM& call) {
    const auto newer = HeapRecord<ZAFO_DVR_NET_CFG>(call.input);
    ZAFO_DVR_IPV4_NET_CFG older{};
    if (!ToOlderForm(ConvertCfg102To1000, *newer, older)) return Failure();
    WriteServiceAddress(call.login, newer->struAddress1052);

    // The newer record has no place for two of the older one's fields, which must keep their values.
    ZAFO_DVR_IPV4_NET_CFG current{};
    if (!ReadConfig(call.login, ZAFO_CFG_GET_IPV4_NETWORK, call.channel, current)) return Failure();
    SetText(older.sAddress158, TextOf(current.sAddress158));
    CopyBytes(older.byField174, current.byField174);
    return WriteConfig(call.login, ZAFO_CFG_SET_IPV4_NETWORK, call.channel, older);
}

}  // namespace

bool ServeOldCfg1000(const CONFIG_PARAM& call) {
    return call.isGet ? GetThroughIPv4Record(call) : SetThroughIPv4Record(call);
}

bool ServeOldCfg1161(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_NETWORK, ZAFO_CFG_SET_NETWORK}, ConvertCfg1000To1161);
}

}  // namespace quorvex
