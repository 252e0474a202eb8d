#include "module/config/snap/OlderCcd.h"

#include <quorvex/ability.h>
#include <quorvex/config/detection.h>
#include <quorvex/config/settings100.h>
#include <quorvex/snap_ability.h>

#include "base/sdklog/SdkLog.h"
#include "module/config/road/AbilityQuery.h"
#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

constexpr int32_t kExtensionChannel = 1;

// Bytes that ZAFO_DVR_CFG3001 shares with an older record. They include reserved ones, in which a caller
// hands back what only the older record names.
struct Stretch {
    size_t newer;
    size_t older;
    size_t size = 1;
};

constexpr Stretch kFromCcd[] = {{4, 4, 72},    {76, 78},      {78, 76, 2},   {84, 84, 32}, {142, 119},
                                {220, 129, 2}, {228, 116, 3}, {231, 120, 5}, {239, 131}};
constexpr Stretch kFromVtp[] = {{176, 68, 36}};

template <typename Older>
void PairStretches(FormMap& form, Older& older, ZAFO_DVR_CFG3001& newer, std::span<const Stretch> stretches) {
    for (const Stretch& stretch : stretches) {
        for (size_t i = 0; i < stretch.size; ++i) {
            form.Pair(MutableBytesOf(older)[stretch.older + i], MutableBytesOf(newer)[stretch.newer + i]);
        }
    }
}

struct OlderRecords {
    ZAFO_DVR_SNAP_CAMERA_ABILITY ability;
    ZAFO_DVR_CCD_PARAM ccd;
    ZAFO_DVR_VTP_PARAM vtp;
};

void ConvertVtpParam(FormMap& form, OlderRecords& older, ZAFO_DVR_CFG3001& newer) {
    ZAFO_DVR_CCD_PARAM& ccd = older.ccd;
    // A record that the device lacks is all zeros, its size included.
    form.SizeWords(ccd, newer, form.ToOlder());
    PairStretches(form, ccd, newer, kFromCcd);
    PairStretches(form, older.vtp, newer, kFromVtp);
    if (older.ability.byField10 == 0) {
        if (form.ToNewer()) newer.byField160 = 0xFF;
        form.Pair(ccd.byField13, newer.byField161);
        form.Pair(ccd.dwField36, newer.dwField164);
    } else if (older.ability.byField10 == 1) {
        form.Pair(ccd.byField132, newer.byField160);
        form.Pair(ccd.byField134, newer.byField161);
        form.Pair(ccd.byField135, newer.byField162);
        form.Pair(ccd.byField133, newer.byField163);
        form.Pair(ccd.dwField136, newer.dwField164);
        form.Pair(ccd.dwField140, newer.dwField168);
    }
}

bool DoneOrUnsupported(bool done) {
    return done || LastError() == ZAFO_ERR_UNSUPPORTED;
}

// The same, with a log line for the command that failed.
bool Tolerated(bool done, const char* command) {
    if (!done) LogError("%s err[%d]", command, static_cast<int>(LastError()));
    return DoneOrUnsupported(done);
}

bool ReadAbilityAndVtp(const CONFIG_PARAM& call, OlderRecords& older) {
    return Tolerated(ReadAbility(call.login, ZAFO_ABILITY_SNAP_CAMERA, older.ability),
                     "GetDeviceAbility SNAPCAMERA_ABILITY") &&
           Tolerated(ReadConfig(call.login, ZAFO_CFG_GET_VTP_PARAM, call.channel, older.vtp),
                     "ZAFO_DVR_GET_VTPPARAM");
}

bool GetOldCfg3001(const CONFIG_PARAM& call) {
    OlderRecords older{};
    const bool hasCcd = ReadConfig(call.login, ZAFO_CFG_GET_CCD_PARAM, call.channel, older.ccd);
    if (!Tolerated(hasCcd, "ZAFO_DVR_GET_CCDPARAMCFG") || !ReadAbilityAndVtp(call, older)) return Failure();
    if (!hasCcd && older.vtp.dwSize == 0) return Fail(ZAFO_ERR_UNSUPPORTED);

    ZAFO_DVR_CFG3001 cfg{};
    return ToNewerForm(ConvertVtpParam, older, cfg) && Deliver(call, cfg);
}

bool SetOldCfg3001(const CONFIG_PARAM& call) {
    OlderRecords older{};
    if (!ReadAbilityAndVtp(call, older)) return Failure();
    if (!ToOlderForm(ConvertVtpParam, *HeapRecord<ZAFO_DVR_CFG3001>(call.input), older)) return Failure();

    bool wroteVtp = false;
    if (older.vtp.dwSize != 0) {
        wroteVtp = WriteConfig(call.login, ZAFO_CFG_SET_VTP_PARAM, call.channel, older.vtp);
        if (!Tolerated(wroteVtp, "ZAFO_DVR_SET_VTPPARAM")) return Failure();
    }
    const bool wroteCcd = WriteConfig(call.login, ZAFO_CFG_SET_CCD_PARAM, call.channel, older.ccd);
    if (!Tolerated(wroteCcd, "ZAFO_DVR_SET_CCDPARAMCFG")) return Failure();
    return wroteVtp || wroteCcd ? true : Fail(ZAFO_ERR_UNSUPPORTED);
}

}  // namespace

bool ConvertCcdParam(const CONFIG_PARAM& call) {
    return call.isGet ? GetOldCfg3001(call) : SetOldCfg3001(call);
}

bool ReadCcdExtension(const Device& device, ZAFO_DVR_CCD_PARAM_EX& cfg) {
    ZAFO_DVR_CFG3203 pair{};
    ZAFO_DVR_CORRIDOR_MODE corridor{};
    if (!DoneOrUnsupported(ReadConfig(device, ZAFO_CFG_GET_3203, kExtensionChannel, pair)) ||
        !DoneOrUnsupported(ReadConfig(device, ZAFO_CFG_GET_CORRIDOR_MODE, kExtensionChannel, corridor))) {
        return Failure();
    }
    cfg.byField152 = pair.byField4;
    cfg.byField153 = pair.byField5;
    cfg.byCorridorMode = corridor.byField4;
    return true;
}

bool WriteCcdExtension(const Device& device, const ZAFO_DVR_CCD_PARAM_EX& cfg) {
    const ZAFO_DVR_CFG3203 pair{
        .dwSize = sizeof pair, .byField4 = cfg.byField152, .byField5 = cfg.byField153};
    const ZAFO_DVR_CORRIDOR_MODE corridor{.dwSize = sizeof corridor, .byField4 = cfg.byCorridorMode};
    return DoneOrUnsupported(WriteConfig(device, ZAFO_CFG_SET_3203, kExtensionChannel, pair)) &&
           DoneOrUnsupported(WriteConfig(device, ZAFO_CFG_SET_CORRIDOR_MODE, kExtensionChannel, corridor));
}

}  // namespace quorvex
