// The table of logged-in devices. A user ID is an index into it.
//
// The getters hand out copies, which stay good whatever another thread logs out or in again. They
// check the ID as CheckUserIndex does.
#pragma once

#include <optional>
#include <string_view>

#include "base/usercontrol/LoginRecord.h"

namespace quorvex {

class Device;

constexpr int32_t kMaxUsers = 2048;

// Error 17 for an ID outside the table, 102 for one that is not logged in.
bool CheckUserIndex(int32_t userId);

std::optional<DeviceFacts> GetDeviceFacts(int32_t userId);
std::optional<JORM_ADDR_T> GetDeviceAddress(int32_t userId);
std::optional<LOGIN_RECORD> GetLoginRecord(int32_t userId);

bool SetStreamKey(int32_t userId, const StreamKey& key);
bool SetStreamKey(const Device& device, const StreamKey& key);
bool SetCmsHandle(int32_t userId, int32_t cmsHandle);

// The lowest ID whose device has this address, at whatever port. Sets no error.
std::optional<int32_t> FindUserByAddress(std::string_view addressText);
uint32_t GetUserCount();

// Enters a device that is logged in and returns its ID. Error 46 when the table is full.
std::optional<int32_t> AddUser(const LOGIN_RECORD& record);
// Frees an ID without telling the device. Error 17 or 47 for one that is not in use.
bool DelUser(int32_t userId);

}  // namespace quorvex
