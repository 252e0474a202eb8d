#pragma once

#include <quorvex/matrix_scenes.h>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

bool ReadScene(int32_t userId, uint32_t number, ZAFO_DVR_MATRIX_SCENE_CFG& scene);
bool WriteScene(int32_t userId, uint32_t number, const ZAFO_DVR_MATRIX_SCENE_CFG& scene);

}  // namespace quorvex
