#include "module/config/raid/RaidCalls.h"

#include <iterator>

#include "base/protocol/Versions.h"
#include "base/wire/DeviceRequest.h"
#include "base/wire/FormMap.h"
#include "jorm/bytes/ByteReader.h"
#include "module/config/raid/RaidRecords.h"

namespace quorvex {
namespace {

constexpr uint32_t kGetArrays = 0x111105;
constexpr uint32_t kCreateVirtualDisk = 0x111111;
constexpr uint32_t kGetVirtualDisks = 0x111114;
constexpr uint32_t kGetArraySpace = 0x111116;
constexpr uint32_t kGetPhysicalDisks = 0x111123;
constexpr uint32_t kCreateVirtualDiskEx = 0x11621c;

constexpr size_t kCountSize = 4;

template <typename List>
bool ReadEntries(Bytes reply, size_t count, const Converter& entry, List& list) {
    if (count > std::size(list.struEntry) || reply.size() != kCountSize + count * entry.WireSize()) {
        return Fail(ZAFO_ERR_VERSION_MISMATCH);
    }
    return count == 0 || entry.ListFromWire(reply.subspan(kCountSize), count, MutableBytesOf(list.struEntry));
}

template <typename List>
bool GetList(const Device& device, uint32_t command, const Converter& entry, List* target) {
    const auto reply = DeviceRequest(device, command).ReadUpTo(sizeof(List));
    if (!reply) return false;
    const auto list = HeapRecord<List>();
    list->dwSize = sizeof(List);
    list->dwCount = ByteReader(*reply).U32();
    if (!ReadEntries(*reply, list->dwCount, entry, *list)) return false;
    CopyBytes(MutableBytesAt(target, sizeof(List)), BytesOf(*list));
    return true;
}

// A caller's record need not be longer than the form that its kind picks.
size_t FormSize(uint8_t kind) {
    if (kind == 1) return sizeof(ZAFO_DVR_VD_PARAM_KIND1);
    return kind == 2 ? sizeof(ZAFO_DVR_VD_PARAM_KIND2) : offsetof(ZAFO_DVR_VD_PARAM, byReserved28);
}

}  // namespace

bool GetPhysicalDisks(const Device& device, ZAFO_DVR_PHYSICAL_DISK_LIST* list) {
    return GetList(device, kGetPhysicalDisks, ConvertPhysicalDisk, list);
}

bool GetArrays(const Device& device, ZAFO_DVR_ARRAY_LIST* list) {
    return GetList(device, kGetArrays, ConvertArray, list);
}

bool GetVirtualDisks(const Device& device, ZAFO_DVR_VIRTUAL_DISK_LIST* list) {
    return GetList(device, kGetVirtualDisks, ConvertVirtualDisk, list);
}

bool GetArraySpace(const Device& device, uint32_t arrayId, ZAFO_DVR_ARRAY_SPACE_LIST* list) {
    const auto reply = DeviceRequest(device, kGetArraySpace).Word(arrayId).ReadUpTo(sizeof *list);
    if (!reply) return false;
    const MutableBytes target = MutableBytesAt(list, sizeof *list);
    const auto read = HeapRecord<ZAFO_DVR_ARRAY_SPACE_LIST>(target);
    read->byCount = ByteReader(*reply).U8();
    if (!ReadEntries(*reply, read->byCount, OverCallerBytes(ConvertArraySpace), *read)) return false;
    CopyBytes(target, BytesOf(*read));
    return true;
}

bool CreateVirtualDisk(const Device& device, const ZAFO_DVR_VD_PARAM* param) {
    return DeviceRequest(device, kCreateVirtualDisk).Record(ConvertVDParam, param).Send();
}

bool CreateVirtualDiskEx(const Device& device, const ZAFO_DVR_VD_PARAM_EX* param) {
    DeviceRequest request(device, kCreateVirtualDiskEx);
    const bool knowsKinds = request.Facts().version >= kDeviceVersion41;
    const uint8_t kind = knowsKinds ? BytesAt(param, 1)[0] : uint8_t{0};
    const auto copy = HeapRecord<ZAFO_DVR_VD_PARAM_EX>(
        BytesAt(param, offsetof(ZAFO_DVR_VD_PARAM_EX, uParam) + FormSize(kind)));
    if (!knowsKinds) return CreateVirtualDisk(device, &copy->uParam.struKind0);
    return request.Record(ConvertVDParamEx, copy.get()).Send();
}

}  // namespace quorvex
