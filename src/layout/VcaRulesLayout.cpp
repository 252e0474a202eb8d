#include <quorvex/config/vca_rules.h>

#include <cstddef>

static_assert(sizeof(ZAFO_VCA_EVENT_BIT0) == 60);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT1) == 88);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT3) == 92);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT4) == 88);
static_assert(offsetof(ZAFO_VCA_EVENT_BIT7, fRatio) == 84);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT7) == 92);
static_assert(offsetof(ZAFO_VCA_EVENT_BIT8, fRatio) == 84);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT8) == 92);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT10) == 20);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT12) == 88);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT14) == 92);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT15) == 88);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT20) == 8);
static_assert(sizeof(ZAFO_VCA_EVENT_BIT21) == 88);
static_assert(sizeof(ZAFO_VCA_EVENT_UNION) == 92);
static_assert(offsetof(ZAFO_VCA_RULE, dwEventType) == 40);
static_assert(offsetof(ZAFO_VCA_RULE, struRectPair) == 136);
static_assert(offsetof(ZAFO_VCA_RULE, struSegment) == 172);
static_assert(offsetof(ZAFO_VCA_RULE, struMask) == 228);
static_assert(offsetof(ZAFO_VCA_RULE, byFlag) == 328);
static_assert(sizeof(ZAFO_VCA_RULE) == 392);
static_assert(offsetof(ZAFO_VCA_RULE_V41, dwEventType) == 40);
static_assert(offsetof(ZAFO_VCA_RULE_V41, struRectPair) == 136);
static_assert(offsetof(ZAFO_VCA_RULE_V41, struSegment) == 172);
static_assert(offsetof(ZAFO_VCA_RULE_V41, struMask) == 396);
static_assert(offsetof(ZAFO_VCA_RULE_V41, byFlag) == 496);
static_assert(sizeof(ZAFO_VCA_RULE_V41) == 620);
static_assert(offsetof(ZAFO_VCA_RULE_LITE, dwEventType) == 40);
static_assert(offsetof(ZAFO_VCA_RULE_LITE, struRectPair) == 136);
static_assert(sizeof(ZAFO_VCA_RULE_LITE) == 240);
static_assert(offsetof(ZAFO_VCA_RULECFG, struRule) == 12);
static_assert(sizeof(ZAFO_VCA_RULECFG) == 3148);
static_assert(offsetof(ZAFO_VCA_RULECFG_V41, struRule) == 12);
static_assert(sizeof(ZAFO_VCA_RULECFG_V41) == 5004);
static_assert(offsetof(ZAFO_DVR_CFG176, struRule) == 12);
static_assert(sizeof(ZAFO_DVR_CFG176) == 53772);
static_assert(sizeof(ZAFO_VCA_REGION_LIST) == 700);
