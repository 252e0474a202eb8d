#include <quorvex/raid.h>

#include "base/wire/DeviceRequest.h"
#include "export/ExportFrame.h"
#include "module/config/raid/RaidCalls.h"
#include "module/config/raid/RaidRecords.h"

using namespace quorvex;

namespace {

constexpr uint32_t kSetSpareDisk = 0x111100;
constexpr uint32_t kCreateArray = 0x111101;
constexpr DeviceCommand kDeleteArray{0x111102, Pace::Slowest};
constexpr uint32_t kRebuildArray = 0x111103;
constexpr uint32_t kMigrateArray = 0x111104;
constexpr uint32_t kCalcArraySize = 0x111107;
constexpr uint32_t kDeleteVirtualDisk = 0x111112;
constexpr uint32_t kRepairVirtualDisk = 0x111113;

constexpr CommandOptions kVirtualDiskWait{.timeoutMs = 15000};

}  // namespace

// The lists, the virtual disk creations and the spare disk check their record before the user.

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPDList(int32_t lUserID, ZAFO_DVR_PHYSICAL_DISK_LIST* pList) {
    return LibraryCall([&] {
        return Required(pList) &&
               WithDevice(lUserID, [&](Device& device) { return GetPhysicalDisks(device, pList); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetSpareDisk(int32_t lUserID, const ZAFO_DVR_SPARE_DISK* pSpare) {
    return LibraryCall([&] {
        return Required(pSpare) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kSetSpareDisk).Record(ConvertSpareDisk, pSpare).Send();
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetArrayList(int32_t lUserID, ZAFO_DVR_ARRAY_LIST* pList) {
    return LibraryCall([&] {
        return Required(pList) &&
               WithDevice(lUserID, [&](Device& device) { return GetArrays(device, pList); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CreateArray(int32_t lUserID, const ZAFO_DVR_ARRAY_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kCreateArray).Record(ConvertArrayParam, pParam).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelArray(int32_t lUserID, uint32_t dwArrayID) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kDeleteArray, dwArrayID); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RebuildArray(int32_t lUserID, const ZAFO_DVR_ARRAY_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kRebuildArray).Record(ConvertArrayParam, pParam).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MigrateArray(int32_t lUserID, const ZAFO_DVR_ARRAY_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kMigrateArray).Record(ConvertArrayParam, pParam).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CalcArraySize(int32_t lUserID, const ZAFO_DVR_ARRAY_PARAM* pParam,
                                           ZAFO_DVR_ARRAY_SIZE* pSize) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kCalcArraySize)
            .Record(ConvertArrayParam, pParam)
            .Read(ConvertArraySize, pSize);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetArraySpaceAlloc(int32_t lUserID, uint32_t dwArrayID,
                                                ZAFO_DVR_ARRAY_SPACE_LIST* pList) {
    return DeviceCall(
        lUserID, [&](Device& device) { return Required(pList) && GetArraySpace(device, dwArrayID, pList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetVDList(int32_t lUserID, ZAFO_DVR_VIRTUAL_DISK_LIST* pList) {
    return LibraryCall([&] {
        return Required(pList) &&
               WithDevice(lUserID, [&](Device& device) { return GetVirtualDisks(device, pList); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CreateVD(int32_t lUserID, const ZAFO_DVR_VD_PARAM* pParam) {
    return LibraryCall([&] {
        return Required(pParam) &&
               WithDevice(lUserID, [&](Device& device) { return CreateVirtualDisk(device, pParam); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CreateVDEx(int32_t lUserID, const ZAFO_DVR_VD_PARAM_EX* pParam) {
    return LibraryCall([&] {
        return Required(pParam) &&
               WithDevice(lUserID, [&](Device& device) { return CreateVirtualDiskEx(device, pParam); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelVD(int32_t lUserID, uint32_t dwDiskID) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kDeleteVirtualDisk, kVirtualDiskWait).Word(dwDiskID).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RepairVD(int32_t lUserID, uint32_t dwDiskID) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kRepairVirtualDisk, kVirtualDiskWait).Word(dwDiskID).Send();
    });
}
