#include <quorvex/tools.h>
#include <quorvex/work_state.h>

static_assert(sizeof(ZAFO_DVR_CONTINUOUS_SHOOT) == 40);
static_assert(sizeof(ZAFO_DVR_MANUAL_RECORD_PARAM) == 76);
static_assert(sizeof(ZAFO_DVR_ALARMOUT_STATUS) == 4);
static_assert(sizeof(ZAFO_DVR_ALARMOUT_STATUS_V30) == 96);
static_assert(sizeof(ZAFO_DVR_DEAD_PIXEL_PARAM) == 28);
static_assert(sizeof(ZAFO_VPD_SHUTTER) == 68);
static_assert(sizeof(ZAFO_DVR_JPEG_PARAM) == 4);
static_assert(sizeof(ZAFO_DVR_MANUAL_SNAP_COND) == 24);
static_assert(sizeof(ZAFO_DVR_HISTORIC_DATA_INFO) == 24);
static_assert(sizeof(ZAFO_DVR_DISK_STATE) == 12);
static_assert(sizeof(ZAFO_DVR_CHANNEL_STATE) == 36);
static_assert(sizeof(ZAFO_DVR_WORKSTATE) == 796);
static_assert(sizeof(ZAFO_DVR_CHANNEL_STATE_V30) == 892);
static_assert(sizeof(ZAFO_DVR_WORKSTATE_V30) == 57760);
static_assert(sizeof(ZAFO_VCA_CHANNEL_WORKSTATUS) == 172);
static_assert(sizeof(ZAFO_VCA_DEV_WORKSTATUS) == 2920);
