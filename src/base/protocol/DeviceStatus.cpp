#include "base/protocol/DeviceStatus.h"

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

struct StatusError {
    uint32_t status;
    ZAFO_ERROR error;
};

constexpr StatusError kStatusErrors[] = {
    {1, ZAFO_ERR_NONE},
    {3, ZAFO_ERR_WRONG_CREDENTIALS},
    {4, ZAFO_ERR_NO_PERMISSION},
    {5, ZAFO_ERR_OPERATION_DENIED},
    {6, ZAFO_ERR_VERSION_MISMATCH},
    {7, ZAFO_ERR_BAD_CHANNEL},
    {8, ZAFO_ERR_BAD_SERIAL_PORT},
    {9, ZAFO_ERR_BAD_ALARM_PORT},
    {10, ZAFO_ERR_BAD_ALARM_PORT},
    {11, ZAFO_ERR_BAD_DISK_NUMBER},
    {12, ZAFO_ERR_NO_DISK},
    {13, ZAFO_ERR_UNSUPPORTED},
    {14, ZAFO_ERR_BAD_DATA},
    {15, ZAFO_ERR_CHANNEL_FAULT},
    {16, ZAFO_ERR_DISK_FAULT},
    {17, ZAFO_ERR_COMMAND_TIMEOUT},
    {18, ZAFO_ERR_DEVICE_CLIENT_LIMIT},
    {22, ZAFO_ERR_FLASH_WRITE},
    {23, ZAFO_ERR_UPGRADE},
    {30, ZAFO_ERR_NO_SUCH_USER},
    {31, ZAFO_ERR_DEVICE_USER_LIMIT},
    {32, ZAFO_ERR_DEVICE_RESOURCES},
    {33, ZAFO_ERR_DEVICE_FAILED},
    {34, ZAFO_ERR_ADDRESS_MISMATCH},
    {35, ZAFO_ERR_ADDRESS_MISMATCH},
    {36, ZAFO_ERR_MAC_MISMATCH},
    {37, ZAFO_ERR_NOT_ENCODING},
    {38, ZAFO_ERR_UPGRADE_LANGUAGE},
    {42, ZAFO_ERR_BACKUP_RUNNING},
    {43, ZAFO_ERR_BACKUP_SPACE},
    {44, ZAFO_ERR_NO_BACKUP_DEVICE},
    {45, ZAFO_ERR_PICTURE_DEPTH},
    {46, ZAFO_ERR_PICTURE_DIMENSIONS},
    {47, ZAFO_ERR_PICTURE_SIZE},
    {48, ZAFO_ERR_DISK_READ_ONLY},
    {49, ZAFO_ERR_DUPLICATE_USER},
    {50, ZAFO_ERR_IMPORT_DEVICE_TYPE},
    {51, ZAFO_ERR_IMPORT_LANGUAGE},
    {52, ZAFO_ERR_IMPORT_VERSION},
    {53, ZAFO_ERR_IP_CHANNEL_OFFLINE},
    {54, ZAFO_ERR_IP_CHANNEL_LIMIT},
    {57, ZAFO_ERR_CHANNEL_UNSUPPORTED},
    {60, ZAFO_ERR_CALIBRATION_LINE},
    {61, ZAFO_ERR_CALIBRATION_CONFLICT},
    {62, ZAFO_ERR_CALIBRATION_POINT},
    {63, ZAFO_ERR_FILTER_RECTANGLE},
    {64, ZAFO_ERR_COUNT_LIMIT},
    {67, ZAFO_ERR_DECODE_CHANNEL_BOUND},
};

// From here on, devices answer with the error codes themselves.
constexpr uint32_t kFirstDirectStatus = 61;

// Statuses that stand for no error of their own. They still refuse the command, and a refusal must
// not read as "no error": a status of 0 says nothing that can be trusted, and a demand for another
// credential form refuses the login the command was sent under.
ZAFO_ERROR ErrorOfStatusWithoutCode(uint32_t status) {
    return status == kStatusNone ? ZAFO_ERR_BAD_DATA : ZAFO_ERR_WRONG_CREDENTIALS;
}

}  // namespace

bool HasErrorOfItsOwn(uint32_t status) {
    return status != kStatusNone && status != kStatusEncryptLogin && status != kStatusChallenge;
}

void ConvertCommandStatusToErrorCode(uint32_t status) {
    // Nearly every reply's.
    if (status == kStatusOk) return SetLastError(ZAFO_ERR_NONE);
    if (!HasErrorOfItsOwn(status)) return SetLastError(ErrorOfStatusWithoutCode(status));
    for (const StatusError& row : kStatusErrors) {
        if (row.status == status) return SetLastError(row.error);
    }
    if (status < kFirstDirectStatus) {
        LogDebug("ConvertCommandStatusToErrorCode: unknown status [%u]", status);
    }
    SetLastError(status);
}

}  // namespace quorvex
