// The calls whose request or reply carries pictures behind its record. No pointer may be null, but the
// caller's records may be unaligned.
#pragma once

#include <quorvex/face_records.h>

namespace quorvex {

bool AddBlackList(int32_t userId, int32_t channel, const ZAFO_VCA_BLACKLIST_ENTRY* entry);
bool UpdateBlackList(int32_t userId, int32_t channel, const ZAFO_VCA_BLACKLIST_ENTRY* entry);
bool FastAddBlackList(int32_t userId, int32_t channel, const ZAFO_VCA_BLACKLIST_FAST_ENTRY* entry);
bool FastAddFaceDBRecord(int32_t userId, uint32_t databaseId, const ZAFO_VCA_FACE_FAST_RECORD* record);

bool GetBlackListPicture(int32_t userId, uint32_t entryId, ZAFO_VCA_BLACKLIST_PICTURES* result);
bool DetectImage(int32_t userId, const ZAFO_VCA_DETECT_IMAGE_COND* cond,
                 ZAFO_VCA_DETECT_IMAGE_RESULT* result);
bool FindBackgroundPic(int32_t userId, int32_t channel, uint8_t* picture, uint32_t* length);
bool GetPictureModel(int32_t userId, const ZAFO_VCA_PICTURE_MODEL* cond, ZAFO_VCA_MODEL_PICTURES* result);
bool GetFaceMatchPic(int32_t userId, const ZAFO_VCA_FACE_MATCH_PIC_COND* cond,
                     ZAFO_VCA_FACE_MATCH_PICTURES* result);
bool FindMatchPicture(int32_t userId, const ZAFO_VCA_MATCH_PIC_COND* cond, ZAFO_VCA_MATCH_PICTURE* result);

}  // namespace quorvex
