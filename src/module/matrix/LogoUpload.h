#pragma once

#include <quorvex/decoder_display.h>

#include "base/usercontrol/Device.h"

namespace quorvex {

bool UploadLogo(const Device& device, int32_t channel, const ZAFO_DVR_MATRIX_LOGO_INFO* logo,
                const void* picture);

}  // namespace quorvex
