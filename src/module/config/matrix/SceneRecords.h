/*
 * Declares the scene converters, from the nested sources up to the header. The wire sizes in the
 * signatures also set how far SceneCalls steps through a reply, so they must match the device's
 * layout.
 */
#pragma once

#include <quorvex/matrix_scenes.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertSceneWall(OnWire<2516> wire, ZAFO_DVR_SCENE_WALL& wall);
void ConvertSceneSource(OnWire<116> wire, ZAFO_DVR_SCENE_SOURCE& source);
void ConvertSceneOneSource(OnWire<120> wire, ZAFO_DVR_SCENE_ONE_SOURCE& one);
void ConvertSceneListedSource(OnWire<124> wire, ZAFO_DVR_SCENE_LISTED_SOURCE& entry);
void ConvertSceneSourceList(OnWire<1992> wire, ZAFO_DVR_SCENE_SOURCE_LIST& list);
void ConvertSceneWindow(OnWire<2000> wire, ZAFO_DVR_SCENE_WINDOW& window);
void ConvertSceneOutput(OnWire<140> wire, ZAFO_DVR_SCENE_OUTPUT& output);
void ConvertSceneHeader(OnWire<56> wire, ZAFO_DVR_MATRIX_SCENE_CFG& scene);

}  // namespace quorvex
