#pragma once

#include <optional>

#include "base/usercontrol/LoginRecord.h"
#include "base/usercontrol/LoginReply.h"

namespace quorvex {

class Event;

constexpr size_t kMaxPasswordLength = 16;

// Logs in with the record's address and credentials, following the device to the credential form and
// protocol version that it asks for. Neither the record nor the user table is changed.
std::optional<LoginReply> LogonDevice(const LOGIN_RECORD& login, const Event* stop = nullptr);

// "127.0.0.1:8000"
std::string DescribeAddress(const JORM_ADDR_T& address);
// "device_ver=040120111005, protocol=0xf0f sn=..."
std::string DescribeDevice(const DeviceFacts& device);

}  // namespace quorvex
