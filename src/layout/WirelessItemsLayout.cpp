#include <quorvex/config/wireless_items.h>

#include "layout/Layout.h"

static_assert(sizeof(ZAFO_DVR_WIRELESS_ITEM_TYPE2) == 232);
static_assert(sizeof(ZAFO_DVR_WIRELESS_ITEM_TYPE3) == 168);
