// The conditions and results of the file kind of search.
#pragma once

#include <quorvex/search.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertFileCond(OnWire<80> wire, ZAFO_DVR_FILE_SEARCH_COND_V40& cond);
void ConvertFileCondV30(OnWire<148> wire, ZAFO_DVR_FILE_SEARCH_COND_V40& cond);
void ConvertNvrFileCond(OnWire<244> wire, ZAFO_DVR_NVR_FILE_SEARCH_COND& cond);
void ConvertEventCond(OnWire<336> wire, ZAFO_DVR_EVENT_SEARCH_COND& cond);
void ConvertSmartCond(OnWire<832> wire, ZAFO_DVR_SMART_SEARCH_COND& cond);
void ConvertPictureCond(OnWire<140> wire, ZAFO_DVR_PICTURE_SEARCH_COND& cond);
void ConvertLabelCond(OnWire<136> wire, ZAFO_DVR_LABEL_SEARCH_COND& cond);
void ConvertDirectoryCond(OnWire<36> wire, ZAFO_DVR_DIRECTORY_SEARCH_COND& cond);
void ConvertInquestFileCond(OnWire<80> wire, ZAFO_DVR_INQUEST_SEARCH_COND& cond);
void ConvertInquestFileCondV30(OnWire<24> wire, ZAFO_DVR_INQUEST_SEARCH_COND& cond);

void ConvertFileResult(OnWire<44> wire, ZAFO_DVR_FILE_SEARCH_RET& file);
void ConvertFileResultV30(OnWire<80> wire, ZAFO_DVR_FILE_SEARCH_RET_V30& file);
void ConvertFileResultV40(OnWire<80> wire, ZAFO_DVR_FILE_SEARCH_RET_V40& file);
void ConvertNvrFileResult(OnWire<104> wire, ZAFO_DVR_NVR_FILE_SEARCH_RET& file);
void ConvertEventResult(OnWire<256> wire, ZAFO_DVR_EVENT_SEARCH_RET& event);
void ConvertSmartResult(OnWire<112> wire, ZAFO_DVR_SMART_SEARCH_RET& span);
void ConvertPictureResult(OnWire<144> wire, ZAFO_DVR_PICTURE_SEARCH_RET& picture);
void ConvertLabelResult(OnWire<148> wire, ZAFO_DVR_LABEL_SEARCH_RET& label);
void ConvertDirectoryResult(OnWire<148> wire, ZAFO_DVR_DIRECTORY_SEARCH_RET& directory);
void ConvertInquestFileResult(OnWire<40> wire, ZAFO_DVR_INQUEST_FILE_RET& file);

// A name's last two characters as decimal digits, whatever they are.
uint8_t NumberOfFileName(std::string_view name);

}  // namespace quorvex
