#include <quorvex/login.h>

#include "layout/Layout.h"

using quorvex::ByPointerWidth;

static_assert(sizeof(ZAFO_DVR_DEVICE_INFO) == 80);
static_assert(offsetof(ZAFO_DVR_DEVICE_INFO, byMainProtocol) == 57);
static_assert(offsetof(ZAFO_DVR_DEVICE_INFO, wDeviceType) == 62);
static_assert(sizeof(ZAFO_DVR_BASIC_DEVICE_INFO) == 54);
static_assert(sizeof(ZAFO_DVR_LOGIN_INFO) == ByPointerWidth(400, 416));
static_assert(offsetof(ZAFO_DVR_LOGIN_INFO, wPort) == 130);
static_assert(offsetof(ZAFO_DVR_LOGIN_INFO, sPassword) == 196);
static_assert(offsetof(ZAFO_DVR_LOGIN_INFO, cbLoginResult) == ByPointerWidth(260, 264));
static_assert(offsetof(ZAFO_DVR_LOGIN_INFO, dwAsynchronous) == ByPointerWidth(268, 280));
