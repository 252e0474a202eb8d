#include <quorvex/device_lists.h>

static_assert(sizeof(ZAFO_DVR_DISK_ENTRY) == 52);
static_assert(sizeof(ZAFO_DVR_DISK_LIST) == 13320);
static_assert(sizeof(ZAFO_DVR_FENDO_INFO) == 956);
static_assert(sizeof(ZAFO_DVR_FENDO_INFO_LIST) == 244748);
static_assert(sizeof(ZAFO_DVR_FENDO_UPDATE_HEAD) == 162);
static_assert(sizeof(ZAFO_DVR_IPC_PROTOCOL) == 20);
static_assert(sizeof(ZAFO_DVR_IPC_PROTOCOL_LIST) == 1016);
static_assert(sizeof(ZAFO_DVR_UPNP_MAPPING) == 316);
static_assert(sizeof(ZAFO_DVR_UPNP_NAT_STATE) == 3792);
static_assert(sizeof(ZAFO_DVR_MOBILE_DEV_STATUS) == 68);
