#include "module/config/road/AbilityQuery.h"

#include <quorvex/ability.h>

#include "base/error/LastError.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "module/ability/query/BinaryAbilities.h"
#include "module/ability/query/CompressionAbility.h"
#include "module/ability/query/XmlRoad.h"

namespace quorvex {
namespace {

bool IsParsed(uint32_t type) {
    // The devices that are otherwise never asked do answer these two.
    if (type == ZAFO_ABILITY_DECODER_200 || type == ZAFO_ABILITY_DECODER) return false;
    return GetGlobalCtrl().GetSDKLocalConfig().byParseAbilities != 0;
}

bool CopyDeviceAnswer(const AbilityCall& call) {
    const std::optional<Buffer> answer = AskAbility(call.login, call.type, call.input, call.output.size());
    if (answer) CopyBytes(call.output, *answer);
    return answer.has_value();
}

bool Succeeded(bool result) {
    if (result) SetLastError(ZAFO_ERR_NONE);
    return result;
}

}  // namespace

bool GetDeviceAbility(const Device& login, uint32_t type, Bytes input, MutableBytes output) {
    if (output.empty()) return Fail(ZAFO_ERR_PARAMETER);
    const AbilityCall call{
        .login = login, .device = login.Facts(), .type = type, .input = input, .output = output};
    ZeroBytes(output);

    const bool parsed = IsParsed(type);
    if (parsed) {
        const LocalAnswer local = AbilityFromDeviceConfig(call);
        if (local != LocalAnswer::AskDevice) return Succeeded(local == LocalAnswer::Given);
    }
    if (IsCompressionAbility(type)) return GetCompressionAbility(call);
    if (IsBinaryAbility(type)) return Succeeded(GetBinaryAbility(call));
    return Succeeded(parsed && IsXmlAbility(type) ? GetXmlAbility(call) : CopyDeviceAnswer(call));
}

}  // namespace quorvex
