#pragma once

#include <cerrno>
#include <new>
#include <optional>

#include <quorvex/errors.h>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Zeroed room for pictures, which can be large enough that its lack is an ordinary failure.
inline std::optional<Buffer> AllocatePictureBuffer(size_t size, const char* logAs) {
    try {
        return Buffer(size);
    } catch (const std::bad_alloc&) {
        LogError("%s alloc memory failed[syserr: %d]", logAs, ENOMEM);
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
}

}  // namespace quorvex
