/*
 * Declares the calls that read and write one scene, chosen by its number, through arrays that the
 * caller supplies.
 */
#pragma once

#include <quorvex/matrix_scenes.h>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

bool ReadScene(const Device& device, uint32_t number, ZAFO_DVR_MATRIX_SCENE_CFG& scene);
bool WriteScene(const Device& device, uint32_t number, const ZAFO_DVR_MATRIX_SCENE_CFG& scene);

}  // namespace quorvex
