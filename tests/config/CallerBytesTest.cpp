// Gets that write only what the device sends: whatever else the caller keeps in its record stays.
#include <quorvex/config.h>
#include <quorvex/config/identity.h>
#include <quorvex/config/ipdevices.h>
#include <quorvex/device_lists.h>
#include <quorvex/raid.h>
#include <quorvex/record_index.h>

#include <cstring>

#include "config/DiscoveryEntry.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using CallerBytes = DeviceTest;

// What the caller left in its record before the call.
constexpr uint8_t kLeft = 0xAA;

// An address as the caller reads it: both texts in their zero-padded fields.
Wire& Address(Wire& wire, size_t at, std::string_view ipv4, std::string_view ipv6) {
    return wire.Put(at, Wire(144).Text(0, ipv4).Text(16, ipv6));
}

Wire DiskEntry(uint32_t first, uint8_t fill, uint32_t last) {
    return Wire(52).U32(0, first).Fill(4, 32, fill).U32(36, last).Fill(40, 12, 0x11);
}

Wire DiskListWith(size_t count) {
    Wire list = Wire(13320, kLeft).LittleU32(0, 13320).LittleU32(4, static_cast<uint32_t>(count));
    if (count > 0) list.LittleU32(8, 5).Fill(12, 32, 7).LittleU32(44, 6);
    if (count > 1) list.LittleU32(60, 9).Fill(64, 32, 3).LittleU32(96, 4);
    return list;
}

Wire DiscoveryListWithOne() {
    constexpr size_t kCarried = 798;
    return Wire(244748, kLeft)
        .LittleU32(0, 244748)
        .LittleU32(4, 1)
        .Put(12, DiscoveryEntryRead().Slice(0, kCarried));
}

Wire UsualCameraProtocols() {
    Wire list = Wire(1016, kLeft).LittleU32(0, 1016).LittleU32(4, 3);
    list.LittleU32(8, 0).Fill(12, 16, 0).Text(12, "Oryn");
    list.LittleU32(28, 1).Fill(32, 16, 0).Text(32, "Panasonic");
    list.LittleU32(48, 2).Fill(52, 16, 0).Text(52, "Sony");
    return list.Fill(1008, 8, 0);
}

Wire UpnpState() {
    Wire state(3792, kLeft);
    for (size_t at = 0; at < 3792; at += 316) {
        state.Fill(at, 12, 0);
        Address(state, at + 12, "0.0.0.0", "::");
        Address(state, at + 156, "0.0.0.0", "::");
    }
    state.LittleU32(316, 0x01020304).LittleU16(320, 0x0506).LittleU16(322, 0x0708).LittleU32(324, 9);
    Address(state, 316 + 12, "10.0.0.1", "::1");
    return Address(state, 316 + 156, "10.0.0.2", "::");
}

Wire RecordSpan() {
    Wire span = Wire(88, kLeft).LittleU32(0, 88);
    uint32_t word = 1;
    for (size_t at = 4; at < 52; at += 4) {
        span.LittleU32(at, word++);
    }
    return span.Put(52, Hex("61626364"));
}

// The record of public command 100 as the device sends it, and as the caller reads it.
const Wire kIdentity =
    Wire(132).U32(0, 132).Text(44, "SN1").Words(92, {0x03010000, 0x0C0B01}).Put(122, Hex("021e1001"));
const Wire kIdentityRead =
    Wire(kIdentity).LittleU32(0, 132).LittleU32(92, 0x03010000).LittleU32(96, 0x0C0B01);

// Bytes that the caller's record must hold after the call.
struct Slice {
    size_t offset;
    Wire bytes;
};

Slice Untouched(size_t size) {
    return {0, Wire(size, kLeft)};
}

TEST_F(CallerBytes, StayWhereTheGetWritesNothing) {
    const ZAFO_DVR_RECORD_SPAN_COND spanCondition{68, {1, 2, 3, 4}};
    const auto getSpan = [&](void* record) {
        return ZAFO_DVR_InquiryRecordTimeSpan(user, 2, &spanCondition,
                                              static_cast<ZAFO_DVR_RECORD_SPAN*>(record));
    };
    const auto getDisks = [this](void* record) {
        return ZAFO_DVR_GetDiskList(user, static_cast<ZAFO_DVR_DISK_LIST*>(record));
    };
    const auto getConfig = [this](uint32_t command, uint32_t size) {
        return [this, command, size](void* record) {
            uint32_t returned = 0;
            return ZAFO_DVR_GetDVRConfig(user, command, 0, record, size, &returned);
        };
    };

    const struct {
        const char* name;
        std::function<void()> teach;
        size_t size;
        std::function<ZAFO_BOOL(void*)> call;
        uint32_t error;  // none: the call succeeds
        std::vector<Slice> expected;
    } cases[] = {
        {"record time span",
         [&] {
             Wire reply = Wire(88).U32(0, 88).Put(52, Hex("61626364")).Fill(56, 32, 0x11);
             for (uint32_t word = 1; word <= 12; ++word)
                 reply.U32(4 * word, word);
             device.Reply(0x116107, reply);
         },
         88,
         getSpan,
         ZAFO_ERR_NONE,
         {{0, RecordSpan()}}},
        {"record time span with a length word in host order",
         [&] { device.Reply(0x116107, Wire(88).LittleU32(0, 88)); },
         88,
         getSpan,
         ZAFO_ERR_VERSION_MISMATCH,
         {Untouched(88)}},
        {"disk list of two",
         [&] { device.Reply(0x1110E5, Words({2}) + DiskEntry(5, 7, 6) + DiskEntry(9, 3, 4)); },
         13320,
         getDisks,
         ZAFO_ERR_NONE,
         {{0, DiskListWith(2)}}},
        {"empty disk list",
         [&] { device.Reply(0x1110E5, Words({0})); },
         13320,
         getDisks,
         ZAFO_ERR_NONE,
         {{0, DiskListWith(0)}}},
        {"disk list that counts more than it carries",
         [&] { device.Reply(0x1110E5, Words({3}) + DiskEntry(5, 7, 6) + DiskEntry(9, 3, 4)); },
         13320,
         getDisks,
         ZAFO_ERR_VERSION_MISMATCH,
         {Untouched(13320)}},
        {"discovery list of one",
         [&] { device.Reply(0x1110E6, Words({1}) + DiscoveryEntry()); },
         244748,
         [&](void* record) {
             return ZAFO_DVR_GetFendoInfoList(user, static_cast<ZAFO_DVR_FENDO_INFO_LIST*>(record));
         },
         ZAFO_ERR_NONE,
         {{0, DiscoveryListWithOne()}}},
        {"camera protocols that the device doesn't list",
         [] {},
         1016,
         [&](void* record) {
             return ZAFO_DVR_GetIPCProtoList(user, static_cast<ZAFO_DVR_IPC_PROTOCOL_LIST*>(record));
         },
         ZAFO_ERR_NONE,
         {{0, UsualCameraProtocols()}}},
        {"UPnP state",
         [&] {
             device.Reply(0x11610D, Wire(1112)
                                        .Words(76, {0x01020304, 0x05060708, 9})
                                        .Put(88, Hex("0100000a"))
                                        .Put(92, Wire(16).U8(15, 1))
                                        .Put(112, Hex("0200000a")));
         },
         3792,
         [&](void* record) {
             return ZAFO_DVR_GetUpnpNatState(user, static_cast<ZAFO_DVR_UPNP_NAT_STATE*>(record));
         },
         ZAFO_ERR_NONE,
         {{0, UpnpState()}}},
        {"identity of a device below 4.0",
         [&] {
             Login({.version = 0x040028C0, .loginBytes = {{63, 0x21}, {64, 0x42}}});
             device.Store(0x20000, 0x20001, kIdentity);
         },
         180,
         getConfig(ZAFO_CFG_GET_IDENTITY_EX, 180),
         ZAFO_ERR_NONE,
         {{0, Wire(180, kLeft)
                  .Put(0, kIdentityRead)
                  .U8(133, 0x21)
                  .Fill(134, 2, 0xFF)
                  .U8(137, 0x42)
                  .LittleU16(138, 30)
                  .Put(140, Wire(24).Text(0, "TYPE 30"))
                  .U8(164, 0x42)}}},
        {"IP devices of a device below 0x030125DE",
         [&] {
             Login({.version = 0x030125DD});
             device.Store(0x110150, 0x110151,
                          Wire(4744).U32(0, 4744).U32(116, 1).U32(168, 0x0302010A).U16(192, 80));
         },
         10660,
         getConfig(ZAFO_CFG_GET_IP_DEVICES_EX, 10660),
         ZAFO_ERR_NONE,
         // The size word, and of the first two devices the bytes that the older record lacks and some that
         // it has.
         {{0, Wire().LittleU32(0, 10660).U8(4, 0)},
          {4 + 1, Wire(3, kLeft)},
          {4 + 52, Wire(64, kLeft)},
          {4 + 262, Wire(34, kLeft)},
          {300, Wire().U8(0, 1).Fill(1, 3, kLeft)},
          {300 + 52, Wire(64, kLeft)},
          {300 + 116, Wire(16).Text(0, "10.1.2.3")},
          {300 + 260, Wire().LittleU16(0, 80).Fill(2, 34, kLeft)}}},
        {"array space of two",
         [&] {
             device.Reply(0x111116, Wire(36).U8(0, 2).Put(20, Hex("0001 02 00000000 00 00000003 00000004")));
         },
         2052,
         [&](void* record) {
             return ZAFO_DVR_GetArraySpaceAlloc(user, 5, static_cast<ZAFO_DVR_ARRAY_SPACE_LIST*>(record));
         },
         ZAFO_ERR_NONE,
         {{0, Wire(2052, kLeft)
                  .U8(0, 2)
                  .Put(4, Wire(3))
                  .Put(12, Wire(8))
                  .Put(20, Hex("0100 02"))
                  .LittleU32(28, 3)
                  .LittleU32(32, 4)}}},
    };
    for (const auto& [name, teach, size, call, error, expected] : cases) {
        SCOPED_TRACE(name);
        teach();
        Wire record(size, kLeft);
        if (error == ZAFO_ERR_NONE) {
            ASSERT_OK(call(record.data()));
        } else {
            EXPECT_FAILS(call(record.data()), error);
        }
        for (const auto& [offset, bytes] : expected)
            EXPECT_EQ(record.Slice(offset, bytes.size()), bytes) << "at " << offset;
    }
}

}  // namespace
}  // namespace quorvex::test
