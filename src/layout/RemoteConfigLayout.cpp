#include <quorvex/remote_config_records.h>

static_assert(sizeof(ZAFO_DVR_REMOTE_ITEM1717) == 212);
static_assert(sizeof(ZAFO_DVR_REMOTE_COND2034) == 68);
static_assert(sizeof(ZAFO_DVR_REMOTE_ITEM2057) == 72);
static_assert(sizeof(ZAFO_DVR_REMOTE_COND2060) == 108);
static_assert(sizeof(ZAFO_DVR_REMOTE_ITEM2060) == 84);
static_assert(sizeof(ZAFO_DVR_IPV6_LIST_COND) == 76);
static_assert(sizeof(ZAFO_DVR_IPV6_LIST_ITEM) == 136);
static_assert(sizeof(ZAFO_DVR_REMOTE_COND3370) == 68);
static_assert(sizeof(ZAFO_DVR_ECT_CHANNEL_STATE) == 1028);
static_assert(sizeof(ZAFO_DVR_NAS_SEARCH_COND) == 156);
static_assert(sizeof(ZAFO_DVR_NAS_DIRECTORY) == 148);
static_assert(sizeof(ZAFO_DVR_REMOTE_UPLOAD) == 292);
static_assert(sizeof(ZAFO_DVR_REMOTE_UPLOAD_RESULT) == 2304);
static_assert(sizeof(ZAFO_DVR_STREAM_UPLOAD) == 4868);
static_assert(sizeof(ZAFO_DVR_STREAM_UPLOAD_RESULT) == 6656);
static_assert(sizeof(ZAFO_DVR_ACCESS_CAMERA_INFO) == 68);
static_assert(sizeof(ZAFO_DVR_N_PLUS_ONE_DEVICE_INFO) == 644);
static_assert(sizeof(ZAFO_DVR_VEHICLE_GPS_COND) == 132);
static_assert(sizeof(ZAFO_DVR_VEHICLE_GPS_INFO) == 68);
