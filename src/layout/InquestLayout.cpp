#include <quorvex/inquest.h>

static_assert(sizeof(ZAFO_DVR_INQUEST_ROOM) == 24);
static_assert(sizeof(ZAFO_DVR_INQUEST_CDRW_SCHEME) == 368);
static_assert(sizeof(ZAFO_DVR_INQUEST_FILE) == 40);
static_assert(sizeof(ZAFO_DVR_INQUEST_FILE_LIST) == 812);
static_assert(sizeof(ZAFO_DVR_INQUEST_CDW_STATE) == 124);
static_assert(sizeof(ZAFO_DVR_INQUEST_PIP_STATUS) == 28);
static_assert(sizeof(ZAFO_DVR_INQUEST_PIP_STATUS_V40) == 744);
static_assert(sizeof(ZAFO_DVR_INQUEST_SECRET_KEY) == 80);
static_assert(sizeof(ZAFO_DVR_INQUEST_SYSTEM_INFO) == 320);
static_assert(sizeof(ZAFO_DVR_INQUEST_MESSAGE) == 44);
static_assert(sizeof(ZAFO_DVR_INQUEST_DEVICE_VERSION) == 64);
