#pragma once

#include <quorvex/decoder_display.h>

namespace quorvex {

bool UploadLogo(int32_t userId, int32_t channel, const ZAFO_DVR_MATRIX_LOGO_INFO* logo, const void* picture);

}  // namespace quorvex
