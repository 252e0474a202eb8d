// The stream sources of decoders, and the records that start one.
#pragma once

#include <quorvex/decoder_sources.h>

#include "base/wire/FormMap.h"
#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertStreamSource(OnWire<60> wire, ZAFO_DVR_STREAM_SOURCE& source);
// What every record carries of this source: the IPv4 addresses, ports, texts and the leading selectors.
void ConvertStreamSourceV30(OnWire<248> wire, ZAFO_DVR_STREAM_SOURCE_V30& source, size_t selectorCount,
                            Octets order = Octets::Reversed);
// All that a dynamic-decode record has behind its size word.
void ConvertDynamicDecodeSource(OnWire<252> wire, ZAFO_DVR_STREAM_SOURCE_V30& source, Octets order);
void ConvertStreamSourceV41(OnWire<300> wire, ZAFO_DVR_STREAM_SOURCE_V41& source, uint8_t form);

void ConvertDynamicDecode(OnWire<64> wire, ZAFO_DVR_DYNAMIC_DECODE& decode);
void ConvertDynamicDecodeV30(OnWire<252> wire, ZAFO_DVR_DYNAMIC_DECODE_V30& decode);
void ConvertDynamicDecodeEx(OnWire<384> wire, ZAFO_DVR_DYNAMIC_DECODE_EX& decode);
void ConvertDynamicDecodeV41(OnWire<372> wire, ZAFO_DVR_DYNAMIC_DECODE_V41& decode);
void ConvertDynamicDecodeAssociate(OnWire<280> wire, ZAFO_DVR_DYNAMIC_DECODE_ASSOCIATE& decode);
void ConvertCameraListInfo(OnWire<252> wire, ZAFO_DVR_DYNAMIC_DECODE_V30& camera);

void ConvertSourceToV30(FormMap& form, ZAFO_DVR_STREAM_SOURCE& older, ZAFO_DVR_STREAM_SOURCE_V30& newer);
// Everything but the addresses, which each record chooses between in its own way.
void ConvertSourceToV41(FormMap& form, ZAFO_DVR_STREAM_SOURCE_V30& older, ZAFO_DVR_SOURCE_BY_ADDRESS& newer,
                        size_t selectorCount);

bool LooksLikeIPv6(std::string_view text);
// Puts the two address texts of `newer` where their kinds belong.
enum class IPv6Test { Parses, HasColon };
void ReduceAddresses(const ZAFO_DVR_SOURCE_BY_ADDRESS& newer, ZAFO_DVR_STREAM_SOURCE_V30& older,
                     IPv6Test test);

}  // namespace quorvex
