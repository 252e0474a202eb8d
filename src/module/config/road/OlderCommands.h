// Serving a call on a device that only knows the record's older form.
#pragma once

#include "base/wire/FormMap.h"
#include "base/wire/Target.h"
#include "module/config/road/ConfigRoad.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {

struct OlderCommands {
    uint32_t get;
    uint32_t set;
};

// Hands a record to the caller of a get.
template <PlainRecord Record>
bool Deliver(const CONFIG_PARAM& call, const Record& record) {
    CopyBytes(call.output, BytesOf(record));
    return true;
}

// The older commands take the road themselves, so they may in turn be served by still older ones. On a get,
// `target` tells what the members that the form doesn't fill hold.
template <typename Older, typename Newer>
bool ServeThrough(const CONFIG_PARAM& call, OlderCommands commands, FormConverter<Older, Newer> form,
                  Target target = Target::Cleared) {
    const auto older = HeapRecord<Older>();
    const bool keeps = call.isGet && target == Target::AsCallerLeft;
    const auto newer = HeapRecord<Newer>(keeps ? Bytes(call.output) : call.input);
    if (call.isGet) {
        return ReadConfig(call.login, commands.get, call.channel, *older) &&
               ToNewerForm(form, *older, *newer) && Deliver(call, *newer);
    }
    return ToOlderForm(form, *newer, *older) && WriteConfig(call.login, commands.set, call.channel, *older);
}

}  // namespace quorvex
