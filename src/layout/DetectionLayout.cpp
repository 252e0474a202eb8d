#include <quorvex/config/detection.h>

static_assert(sizeof(ZAFO_DVR_ROI_NUM_COND) == 184);
static_assert(sizeof(ZAFO_DVR_ROI_NUM) == 660);
static_assert(sizeof(ZAFO_DVR_ROI_COND) == 152);
static_assert(sizeof(ZAFO_DVR_ROI_TYPE0) == 52);
static_assert(sizeof(ZAFO_DVR_ROI_BODY) == 556);
static_assert(sizeof(ZAFO_DVR_ROI_CFG) == 568);
static_assert(sizeof(ZAFO_DVR_FACE_DETECT_SETTINGS) == 892);
static_assert(sizeof(ZAFO_DVR_CORRIDOR_MODE) == 132);
static_assert(sizeof(ZAFO_DVR_CFG3364) == 364);
static_assert(sizeof(ZAFO_DVR_AUDIO_NAME) == 100);
static_assert(sizeof(ZAFO_DVR_VQD_LOOP_CFG) == 984);
