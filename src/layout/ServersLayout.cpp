#include <quorvex/config/servers.h>

static_assert(sizeof(ZAFO_DVR_CFG222) == 692);
static_assert(sizeof(ZAFO_DVR_CFG224) == 80);
static_assert(sizeof(ZAFO_DVR_CFG226) == 128);
static_assert(sizeof(ZAFO_DVR_CFG228) == 464);
static_assert(sizeof(ZAFO_DVR_CFG244) == 68);
static_assert(sizeof(ZAFO_DVR_CFG250) == 344);
static_assert(sizeof(ZAFO_DVR_CFG1012_ENTRY) == 80);
static_assert(sizeof(ZAFO_DVR_CFG1012) == 564);
static_assert(sizeof(ZAFO_DVR_CFG230_ENTRY) == 144);
static_assert(sizeof(ZAFO_DVR_CFG230) == 1156);
static_assert(sizeof(ZAFO_DVR_CFG1038_ENTRY) == 344);
static_assert(sizeof(ZAFO_DVR_CFG1038) == 5508);
static_assert(sizeof(ZAFO_DVR_CFG274) == 196);
static_assert(sizeof(ZAFO_DVR_CFG1010_ENTRY) == 188);
static_assert(sizeof(ZAFO_DVR_CFG1010) == 1900);
static_assert(sizeof(ZAFO_DVR_CFG1112) == 244);
static_assert(sizeof(ZAFO_DVR_CFG1114) == 320);
