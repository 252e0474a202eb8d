#include <quorvex/record_index.h>

static_assert(sizeof(ZAFO_DVR_LABEL_SLOT) == 72);
static_assert(sizeof(ZAFO_DVR_DELETE_LABEL_COND) == 1608);
static_assert(sizeof(ZAFO_DVR_MODIFY_LABEL) == 136);
static_assert(sizeof(ZAFO_DVR_RECORD_SPAN_COND) == 68);
static_assert(sizeof(ZAFO_DVR_RECORD_SPAN) == 88);
