// The calls whose request or reply carries pictures behind its record. No pointer may be null, but the
// caller's records may be unaligned.
#pragma once

#include <quorvex/face_records.h>
#include "base/usercontrol/Device.h"

namespace quorvex {

bool AddBlackList(const Device& device, int32_t channel, const ZAFO_VCA_BLACKLIST_ENTRY* entry);
bool UpdateBlackList(const Device& device, int32_t channel, const ZAFO_VCA_BLACKLIST_ENTRY* entry);
bool FastAddBlackList(const Device& device, int32_t channel, const ZAFO_VCA_BLACKLIST_FAST_ENTRY* entry);
bool FastAddFaceDBRecord(const Device& device, uint32_t databaseId, const ZAFO_VCA_FACE_FAST_RECORD* record);

bool GetBlackListPicture(const Device& device, uint32_t entryId, ZAFO_VCA_BLACKLIST_PICTURES* result);
bool DetectImage(const Device& device, const ZAFO_VCA_DETECT_IMAGE_COND* cond,
                 ZAFO_VCA_DETECT_IMAGE_RESULT* result);
bool FindBackgroundPic(const Device& device, int32_t channel, uint8_t* picture, uint32_t* length);
bool GetPictureModel(const Device& device, const ZAFO_VCA_PICTURE_MODEL* cond,
                     ZAFO_VCA_MODEL_PICTURES* result);
bool GetFaceMatchPic(const Device& device, const ZAFO_VCA_FACE_MATCH_PIC_COND* cond,
                     ZAFO_VCA_FACE_MATCH_PICTURES* result);
bool FindMatchPicture(const Device& device, const ZAFO_VCA_MATCH_PIC_COND* cond,
                      ZAFO_VCA_MATCH_PICTURE* result);

}  // namespace quorvex
