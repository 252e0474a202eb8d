#include "sim/device/RegistrationOffer.h"

#include "sim/device/Ciphers.h"

namespace quorvex::sim {
namespace {

constexpr size_t kOfferSize = 152;
constexpr size_t kIdSize = 32;
constexpr size_t kPasswordSize = 16;
constexpr size_t kSerialSize = 48;

}  // namespace

Wire OfferOf(const RegistrationOffer& offer) {
    return Wire(kOfferSize)
        .Text(8, offer.deviceId.substr(0, kIdSize))
        .Put(40, Encipher(RegistrationKey(),
                          Wire(kPasswordSize).Text(0, offer.password.substr(0, kPasswordSize))))
        .Text(56, offer.serial.substr(0, kSerialSize))
        .U32(112, offer.address)
        .U32(136, offer.word136)
        .U32(140, offer.version);
}

}  // namespace quorvex::sim
