#include <quorvex/log_search.h>
#include <quorvex/search.h>

#include "layout/Layout.h"

static_assert(sizeof(ZAFO_DVR_FILE_SEARCH_COND) == 96);
static_assert(sizeof(ZAFO_DVR_FILE_SEARCH_COND_V40) == 108);
static_assert(sizeof(ZAFO_DVR_FILE_SEARCH_RET) == 152);
static_assert(sizeof(ZAFO_DVR_FILE_SEARCH_RET_CARD) == 184);
static_assert(sizeof(ZAFO_DVR_FILE_SEARCH_RET_V30) == 188);
static_assert(sizeof(ZAFO_DVR_FILE_SEARCH_RET_V40) == 320);
static_assert(sizeof(ZAFO_DVR_NVR_FILE_SEARCH_COND) == 368);
static_assert(sizeof(ZAFO_DVR_NVR_FILE_SEARCH_RET) == 196);
static_assert(sizeof(ZAFO_DVR_EVENT_SEARCH_COND) == 484);
static_assert(sizeof(ZAFO_DVR_EVENT_SEARCH_RET) == 456);
static_assert(sizeof(ZAFO_DVR_SMART_SEARCH_COND) == 6208);
static_assert(sizeof(ZAFO_DVR_SMART_SEARCH_RET) == 64);
static_assert(sizeof(ZAFO_DVR_PICTURE_SEARCH_COND) == 140);
static_assert(sizeof(ZAFO_DVR_LABEL_SEARCH_COND) == 136);
static_assert(sizeof(ZAFO_DVR_LABEL_SEARCH_RET) == 168);
static_assert(sizeof(ZAFO_DVR_DIRECTORY_SEARCH_COND) == 156);
static_assert(sizeof(ZAFO_DVR_DIRECTORY_SEARCH_RET) == 148);
static_assert(sizeof(ZAFO_DVR_INQUEST_SEARCH_COND) == 1);
static_assert(sizeof(ZAFO_DVR_INQUEST_FILE_RET) == 40);
static_assert(sizeof(ZAFO_DVR_PLATFORM_LOG_INFO) == 56);
static_assert(sizeof(ZAFO_DVR_LOG_RET) == 100);
static_assert(sizeof(ZAFO_DVR_LOG_RET_V30) == 12072);
static_assert(sizeof(ZAFO_DVR_PDC_RET) == 312);
static_assert(sizeof(ZAFO_DVR_ALARMHOST_LOG_COND) == 60);
static_assert(sizeof(ZAFO_DVR_ALARMHOST_LOG_RET) == 12060);
static_assert(sizeof(ZAFO_DVR_FACE_MATCH_RET) == 448);
static_assert(offsetof(ZAFO_DVR_EVENT_SEARCH_COND, uByType) == 184);
static_assert(offsetof(ZAFO_DVR_EVENT_SEARCH_RET, uByType.struType2.uEvent) == 192);
