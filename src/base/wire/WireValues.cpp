// The fields of WireMap that need arithmetic: fractions, geometry, addresses and seconds.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/wire/AddressText.h"
#include "base/wire/WireMap.h"
#include "jorm/Address.h"
#include "jorm/ByteOrder.h"
#include "jorm/Time.h"

namespace quorvex {
namespace {

constexpr size_t kAddressSlotSize = 24;
constexpr size_t kIPv4Size = 4;
constexpr size_t kIPv6Size = 16;
constexpr double kMaxRectSide = 65.535;

// Rounds by the first digit that is cut off. A value too large for its field wraps; NaN travels as 0.
int64_t ToThousandths(float value, bool roundsNegative) {
    constexpr double kLimit = 1e14;  // keeps the conversions to integers defined
    const double bounded = std::isnan(value) ? 0 : std::clamp<double>(value, -kLimit, kLimit);
    const auto thousandths = static_cast<int64_t>(bounded * 1000);
    const int64_t digit = static_cast<int64_t>(bounded * 10000) - 10 * thousandths;
    if (digit >= 5) return thousandths + 1;
    return roundsNegative && digit <= -5 ? thousandths - 1 : thousandths;
}

template <typename WireInteger>
void MapThousandths(WireMap& wire, size_t offset, float& value) {
    wire.Translate<WireInteger>(
        offset, value, [](WireInteger count) { return count * 0.001; },
        [](float fraction) { return ToThousandths(fraction, std::is_signed_v<WireInteger>); });
}

bool IsRectSide(double side) {
    return side >= 0 && side <= kMaxRectSide;
}

std::string_view TextIn(std::span<const char> field) {
    return TextOf(BytesAt(field.data(), field.size()));
}

void PutText(std::span<char> field, std::string_view text) {
    const MutableBytes target = MutableBytesAt(field.data(), field.size());
    ZeroBytes(target.subspan(CopyBytes(target, BytesOfText(text))));
}

// Straight into the record's field when it has the writer's room, as the records' fields have: a record may
// hold two dozen. Otherwise cut to the field. The rest of the field is zero: in a cleared record only the one
// character that the writer may leave beyond the text needs clearing.
template <typename Writer>
void PutAddressText(std::span<char> field, size_t room, bool cleared, Writer write) {
    if (field.size() < room) {
        std::array<char, kAddressTextRoom> text;
        return PutText(field, {text.data(), write(text.data())});
    }
    char* const end = write(field.data());
    const auto rest = static_cast<size_t>(field.data() + field.size() - end);
    if (!cleared) return ZeroBytes(MutableBytesAt(end, rest));
    if (rest > 0) *end = 0;
}

// The number a << 24 | b << 16 | c << 8 | d of the address a.b.c.d that lies at `wire`.
uint32_t IPv4Number(Bytes wire, Octets order) {
    uint32_t word = 0;
    if (!wire.empty()) std::memcpy(&word, wire.data(), sizeof word);
    // Reversed, the bytes d, c, b, a are that number as this machine stores it.
    return order == Octets::Reversed ? word : JORM_Ntohl(word);
}

uint32_t SecondsOfLocalTime(const ZAFO_DVR_TIME_WORDS& time) {
    constexpr int kNoDaylightSaving = 0;
    // No date that fits the result has a larger field, and the C library's arithmetic stays in range.
    const auto field = [](uint32_t value) { return static_cast<int>(std::min(value, 1U << 30)); };
    const auto seconds =
        MakeLocalTime(field(time.dwYear), field(time.dwMonth), field(time.dwDay), field(time.dwHour),
                      field(time.dwMinute), field(time.dwSecond), kNoDaylightSaving);
    return static_cast<uint32_t>(seconds.value_or(-1));
}

ZAFO_DVR_TIME_WORDS WordsOf(const JORM_TIME_EXP_T& time) {
    const auto word = [](int32_t value) { return static_cast<uint32_t>(value); };
    return {word(time.year + kBaseYear), word(time.month + 1), word(time.day), word(time.hour),
            word(time.minute),           word(time.second)};
}

}  // namespace

void WireMap::Thousandths16(size_t offset, float& value) {
    MapThousandths<uint16_t>(*this, offset, value);
}

void WireMap::Thousandths32(size_t offset, float& value) {
    MapThousandths<uint32_t>(*this, offset, value);
}

void WireMap::SignedThousandths32(size_t offset, float& value) {
    MapThousandths<int32_t>(*this, offset, value);
}

void WireMap::At(size_t offset, ZAFO_VCA_POINT& point) {
    Thousandths16(offset, point.fX);
    Thousandths16(offset + 2, point.fY);
}

void WireMap::At(size_t offset, ZAFO_VCA_RECT& rect) {
    if (IsSet() && !(IsRectSide(rect.fWidth) && IsRectSide(rect.fHeight))) Refuse(ZAFO_ERR_PARAMETER);
    Thousandths16(offset, rect.fX);
    Thousandths16(offset + 2, rect.fY);
    Thousandths16(offset + 4, rect.fWidth);
    Thousandths16(offset + 6, rect.fHeight);
}

void WireMap::At(size_t offset, ZAFO_VCA_LINE& line) {
    At(offset, line.struStart);
    At(offset + 4, line.struEnd);
}

void WireMap::At(size_t offset, ZAFO_VCA_POLYGON& polygon) {
    At(offset, polygon.dwPointCount);
    At(offset + 4, polygon.struPoint);
}

void WireMap::At(size_t offset, ZAFO_VCA_RECT_PAIR& pair) {
    At(offset, pair.byField0);
    At(offset + 1, pair.byField1);
    At(offset + 4, pair.struRect);
}

void WireMap::IPv4(size_t offset, std::span<char> text, Octets order) {
    if (IsSet()) {
        const uint32_t word = ParseIPv4(TextIn(text));
        uint32_t ordered = order == Octets::Reversed ? JORM_Htonl(word) : word;
        return At(offset, ordered);
    }
    const uint32_t address = IPv4Number(Touch(offset, kIPv4Size, WireAccess::Exact), order);
    PutAddressText(text, kIPv4TextRoom, TargetCleared(),
                   [&](char* out) { return JORM_PutIPv4Text(address, out); });
}

void WireMap::IPv6(size_t offset, std::span<char> text) {
    if (IsGet()) {
        // Read where they lie: a record may hold a dozen of them.
        const MutableBytes wire = Touch(offset, kIPv6Size, WireAccess::Exact);
        if (wire.empty()) return;
        const std::span<const uint8_t, kIPv6Size> address(wire.data(), kIPv6Size);
        return PutAddressText(text, kIPv6TextRoom, TargetCleared(),
                              [&](char* out) { return JORM_PutIPv6Text(address, out); });
    }
    IPv6Bytes bytes{};
    if (const auto address = JORM_MakeAddr(kFamilyIPv6, TextIn(text), 0)) bytes = address->v6.address;
    Raw(offset, bytes);
}

template <Octets Order>
void WireMap::PutAddressTexts(const uint8_t* wire, ZAFO_DVR_IPADDR& address) {
    // Only the character that a writer may leave at the end needs clearing.
    static_assert(sizeof address.sIPv4 >= kIPv4TextRoom && sizeof address.sIPv6 > kIPv6TextRoom);
    static_assert(kAddressSize == kIPv4Size + kIPv6Size);
    const std::span<const uint8_t, kIPv4Size> octets(wire, kIPv4Size);
    // Both writers end their texts with a zero themselves.
    Order == Octets::Reversed ? JORM_PutReversedIPv4Text(octets, address.sIPv4)
                              : JORM_PutIPv4Text(octets, address.sIPv4);
    JORM_PutIPv6Text(std::span<const uint8_t, kIPv6Size>(wire + kIPv4Size, kIPv6Size), address.sIPv6);
}

template void WireMap::PutAddressTexts<Octets::Network>(const uint8_t*, ZAFO_DVR_IPADDR&);
template void WireMap::PutAddressTexts<Octets::Reversed>(const uint8_t*, ZAFO_DVR_IPADDR&);

void WireMap::AddressApart(size_t offset, ZAFO_DVR_IPADDR& address, Octets order) {
    IPv4(offset, address.sIPv4, order);
    IPv6(offset + kIPv4Size, address.sIPv6);
}

void WireMap::Addresses(size_t offset, std::span<ZAFO_DVR_IPADDR> addresses, Octets order) {
    for (size_t i = 0; i < addresses.size(); ++i) {
        Address(offset + i * kAddressSlotSize, addresses[i], order);
    }
}

bool WireMap::Seconds(size_t offset, ZAFO_DVR_TIME_WORDS& time, Zone zone) {
    uint32_t seconds = IsSet() ? SecondsOfLocalTime(time) : 0;
    As<uint32_t>(offset, seconds);
    if (IsSet()) return true;
    if (seconds == 0) return false;
    const JORM_TIME_T moment = JORM_TimeFromSec(seconds);
    time = WordsOf(zone == Zone::Utc ? JORM_ExpTimeGmt(moment) : JORM_ExpTimeLocal(moment));
    return true;
}

}  // namespace quorvex
