#include <quorvex/config/users.h>

static_assert(sizeof(ZAFO_DVR_BASIC_ACCOUNT) == 328);
static_assert(sizeof(ZAFO_DVR_ACCOUNT) == 340);
static_assert(sizeof(ZAFO_DVR_ACCOUNT_EX) == 792);
static_assert(sizeof(ZAFO_DVR_BASIC_USER_CFG) == 5252);
static_assert(sizeof(ZAFO_DVR_USER_CFG) == 5444);
static_assert(sizeof(ZAFO_DVR_USER_EX_CFG) == 25348);
