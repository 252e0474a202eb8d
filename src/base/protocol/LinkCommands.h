// What the command that a link is opened for means to the link itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/protocol/LinkParam.h"

namespace quorvex {

constexpr uint32_t kCommandLogin = 0x10000;
constexpr uint32_t kCommandEncryptedLogin = 0x10010;
constexpr uint32_t kCommandLogout = 0x10100;
constexpr uint32_t kCommandKeepAlive = 0x10200;

constexpr size_t kLengthWordSize = 4;
constexpr size_t kMaxBodySize = 3 << 20;

constexpr bool IsLoginCommand(uint32_t command) {
    return command == kCommandLogin || command == kCommandEncryptedLogin;
}

enum class LinkKind { Blocking, AsyncIO, Rtsp };
LinkKind LinkKindOf(const LINK_PARAM& param);

// In bytes.
size_t ReplyAllocationLimit(ReplySize replies);

}  // namespace quorvex
