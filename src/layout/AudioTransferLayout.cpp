#include <quorvex/audio_transfer.h>

#include "layout/Layout.h"

using quorvex::ByPointerWidth;

static_assert(sizeof(ZAFO_DVR_UPLOAD_FILE_PARAM) == ByPointerWidth(276, 288));
static_assert(offsetof(ZAFO_DVR_UPLOAD_FILE_PARAM, pBuffer) == ByPointerWidth(268, 272));
static_assert(offsetof(ZAFO_DVR_UPLOAD_FILE_PARAM, dwBufferLength) == ByPointerWidth(272, 280));
static_assert(sizeof(ZAFO_DVR_DOWNLOAD_FILE_PARAM) == ByPointerWidth(276, 288));
static_assert(offsetof(ZAFO_DVR_DOWNLOAD_FILE_PARAM, cbData) == ByPointerWidth(268, 272));
static_assert(offsetof(ZAFO_DVR_DOWNLOAD_FILE_PARAM, pUser) == ByPointerWidth(272, 280));
