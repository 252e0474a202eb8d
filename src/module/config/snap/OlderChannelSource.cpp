#include "module/config/snap/OlderChannelSource.h"

#include <quorvex/config/channel_source.h>
#include <quorvex/config/snap.h>

#include "base/error/LastError.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

void ConvertCfg6162Item(FormMap& form, ZAFO_DVR_CFG134& older, ZAFO_DVR_CFG6162& newer) {
    if (form.ToNewer()) {
        newer.wSize = sizeof newer;
    } else {
        if (newer.wSize != sizeof newer) form.Refuse(ZAFO_ERR_PARAMETER);
        older.dwSize = sizeof older;
    }
    form.Pair(older.dwField4, newer.byField4);
    form.Pair(older.dwField24, newer.wField6);
    if (newer.byAddressKind == 0) form.Pair(older.sIPv4, newer.uAddress.struAddress.sIPv4);
    form.Pair(older.byField28, newer.byField152);
    form.Pair(older.byField60, newer.byField184);
    form.Pair(older.dwField76, newer.byField328[0]);
    form.Pair(older.wField80, newer.byField328[1]);
    form.Pair(older.wField82, newer.byField328[2]);
    form.Pair(older.byField84, newer.byField328[4]);
}

// A failed item's entry is still the conversion of a cleared older record, so it carries its size.
void DeliverClearedItem(const CONFIG_PARAM& item) {
    const LastErrorKeeper keeper;
    const auto cleared = HeapRecord<ZAFO_DVR_CFG134>();
    const auto entry = HeapRecord<ZAFO_DVR_CFG6162>();
    if (ToNewerForm(ConvertCfg6162Item, *cleared, *entry)) Deliver(item, *entry);
}

bool ServeItem(const CONFIG_PARAM& call, size_t index) {
    constexpr size_t kSize = sizeof(ZAFO_DVR_CFG6162);
    CONFIG_PARAM item = call;
    if (call.isGet) {
        item.output = call.output.subspan(index * kSize, kSize);
        ZeroBytes(item.output);
    } else {
        item.input = call.input.subspan(index * kSize, kSize);
    }
    // As on the wire, only the condition's low byte counts.
    const bool isFirst = call.conditions[index * sizeof(uint32_t)] == 0;
    const OlderCommands commands = isFirst ? OlderCommands{ZAFO_CFG_GET_134, ZAFO_CFG_SET_134}
                                           : OlderCommands{ZAFO_CFG_GET_6103, ZAFO_CFG_SET_6103};
    if (ServeThrough(item, commands, ConvertCfg6162Item)) return true;
    if (call.isGet) DeliverClearedItem(item);
    return false;
}

}  // namespace

bool ConvertCfg6162Compat(const CONFIG_PARAM& call) {
    bool anyServed = false;
    for (size_t i = 0; i < call.count; ++i) {
        const bool served = ServeItem(call, i);
        if (call.statusList) call.statusList[i] = served ? uint32_t{ZAFO_ERR_NONE} : LastError();
        anyServed = anyServed || served;
    }
    return anyServed;
}

}  // namespace quorvex
