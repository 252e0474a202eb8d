// The road of several records at once.
#pragma once

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

struct BatchItems {
    uint32_t count;  // as the caller gave it
    Bytes conditions;
    uint32_t* statusList;  // may be null
};

bool GetBatchConfig(const Device& device, uint32_t command, const BatchItems& items, MutableBytes output);
bool SetBatchConfig(const Device& device, uint32_t command, const BatchItems& items, Bytes input);

// Stores the error code of each big-endian device status in the caller's list, if there is one.
void ConvertStatusList(Bytes statusWords, uint32_t* statusList);

}  // namespace quorvex
