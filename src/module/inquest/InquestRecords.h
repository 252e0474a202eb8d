#pragma once

#include <quorvex/inquest.h>

#include "base/wire/FormMap.h"
#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertInquestRoom(OnWire<24> wire, ZAFO_DVR_INQUEST_ROOM& room);
void ConvertCDRWScheme(OnWire<368> wire, ZAFO_DVR_INQUEST_CDRW_SCHEME& scheme);
void ConvertInquestFileEntry(OnWire<40> wire, ZAFO_DVR_INQUEST_FILE& file);
// Refuses an empty list.
void ConvertInquestFileList(OnWire<812> wire, ZAFO_DVR_INQUEST_FILE_LIST& list);
void ConvertCDWState(OnWire<124> wire, ZAFO_DVR_INQUEST_CDW_STATE& state);
void ConvertPIPStatus(OnWire<28> wire, ZAFO_DVR_INQUEST_PIP_STATUS& status);
void ConvertPIPStatusV40(OnWire<744> wire, ZAFO_DVR_INQUEST_PIP_STATUS_V40& status);
void ConvertPIPStatusV30V40(FormMap& form, ZAFO_DVR_INQUEST_PIP_STATUS& older,
                            ZAFO_DVR_INQUEST_PIP_STATUS_V40& newer);
void ConvertInquestSecretKey(OnWire<80> wire, ZAFO_DVR_INQUEST_SECRET_KEY& key);
void ConvertInquestSystemInfo(OnWire<320> wire, ZAFO_DVR_INQUEST_SYSTEM_INFO& info);
void ConvertInquestMessage(OnWire<90> wire, ZAFO_DVR_INQUEST_MESSAGE& message);
void ConvertInquestVersion(OnWire<64> wire, ZAFO_DVR_INQUEST_DEVICE_VERSION& version);

}  // namespace quorvex
