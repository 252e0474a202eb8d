#include "sim/device/Identity.h"

namespace quorvex::sim {

Wire ExpectedCredentials(const Identity& identity, const Wire& challenge) {
    const auto protect = [&](const std::string& text) {
        if (identity.form == LoginForm::Hashed) return Text(HashLoginText(text));
        if (identity.form == LoginForm::Enciphered) return Encipher(identity.loginKey, Text(text));
        return HmacMd5(challenge, Text(text), identity.innerPad, identity.outerPad);
    };
    return Wire(48)
        .Put(0, protect(identity.user.substr(0, 32)))
        .Put(32, protect(identity.password.substr(0, 16)));
}

Wire LoginReplyBody(const Identity& identity, uint32_t session) {
    Wire body = Words({session})
                    .Text(4, identity.serial.substr(0, 48))
                    .U8(52, identity.type > 0xFF ? 0 : identity.type)
                    .U8(53, identity.channels)
                    .U8(54, identity.firstChannel)
                    .U16(66, identity.type);
    for (const auto& [offset, value] : identity.loginBytes) {
        body.U8(offset, value);
    }
    body.resize(identity.loginReplySize);
    return body;
}

}  // namespace quorvex::sim
