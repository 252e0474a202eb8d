#pragma once

#include <quorvex/config/vca.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertVcaCfg160(OnWire<132> wire, ZAFO_DVR_CFG160& cfg);
void ConvertVcaCfg162(OnWire<7172> wire, ZAFO_DVR_CFG162& cfg);
void ConvertVcaCfg164(OnWire<148> wire, ZAFO_DVR_CFG164& cfg);
void ConvertVcaCfg166(OnWire<200> wire, ZAFO_DVR_CFG166& cfg);
void ConvertVcaCfg168(OnWire<68> wire, ZAFO_DVR_CFG168& cfg);
void ConvertVcaCfg172(OnWire<5604> wire, ZAFO_DVR_CFG172& cfg);
void ConvertVcaCfg174(OnWire<1908> wire, ZAFO_DVR_CFG174& cfg);
void ConvertVcaCfg180(OnWire<96> wire, ZAFO_DVR_CFG180& cfg);
void ConvertVcaCfg184(OnWire<80> wire, ZAFO_DVR_CFG184& cfg);
void ConvertVcaCfg5019(OnWire<420> wire, ZAFO_DVR_CFG5019& cfg);
void ConvertVcaRectPair(OnWire<20> wire, ZAFO_VCA_RECT_PAIR& pair);
void ConvertVcaCfg196(OnWire<24> wire, ZAFO_DVR_CFG196& cfg);
void ConvertVcaCfg199(OnWire<44> wire, ZAFO_DVR_CFG199& cfg);
void ConvertVcaCfg404(OnWire<2508> wire, ZAFO_DVR_CFG404& cfg);
void ConvertVcaCfg5013(OnWire<4780> wire, ZAFO_DVR_CFG5013& cfg);
void ConvertVcaCfg406(OnWire<1388> wire, ZAFO_DVR_CFG406& cfg);
void ConvertVcaCfg5015(OnWire<3140> wire, ZAFO_DVR_CFG5015& cfg);
void ConvertVcaCfg408(OnWire<812> wire, ZAFO_DVR_CFG408& cfg);
void ConvertVcaCfg420(OnWire<244> wire, ZAFO_DVR_CFG420& cfg);
void ConvertVcaCfg5017(OnWire<412> wire, ZAFO_DVR_CFG5017& cfg);
void ConvertVcaCfg5001(OnWire<660> wire, ZAFO_DVR_CFG5001& cfg);
void ConvertVcaCfg5005(OnWire<140> wire, ZAFO_DVR_CFG5005& cfg);
void ConvertVcaCfg5007(OnWire<836> wire, ZAFO_DVR_CFG5007& cfg);
void ConvertVcaCfg5021(OnWire<68> wire, ZAFO_DVR_CFG5021& cfg);
void ConvertVcaCfg5024(OnWire<72> wire, ZAFO_DVR_CONTROL5024& control);
void ConvertVcaCfg5025(OnWire<128> wire, ZAFO_DVR_CFG5025& cfg);
void ConvertVcaCfg5201(OnWire<1260> wire, ZAFO_DVR_CFG5201& cfg);
void ConvertVcaCfg5215(OnWire<516> wire, ZAFO_DVR_CFG5215& cfg);
void ConvertVcaCfg5217(OnWire<28> wire, ZAFO_DVR_CFG5217& cfg);
void ConvertVcaListCond(OnWire<60> wire, ZAFO_VCA_LIST_COND& cond);
void ConvertVCACtrlInfoCond(OnWire<140> wire, ZAFO_VCA_CTRL_INFO_COND& cond);
void ConvertVcaCtrlInfo(OnWire<92> wire, ZAFO_VCA_CTRL_INFO& info);

}  // namespace quorvex
