// The analysis calls that choose between device commands. The caller's records may be unaligned.
#pragma once

#include <quorvex/vca.h>

#include "base/usercontrol/Device.h"
#include "base/wire/Converter.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

struct PtzPositionId {
    const Device& device;
    int32_t channel;
    uint32_t position;
};

bool GetPositionRule(const PtzPositionId& id, ZAFO_DVR_POSITION_RULE* rule);
// The set request of the older rule, converted before any user is looked at.
std::optional<Buffer> PositionRuleBody(int32_t channel, uint32_t position, const ZAFO_DVR_POSITION_RULE* rule,
                                       const DeviceFacts& device = AnyDevice());
bool SetPositionRule(const Device& device, Bytes body);
bool GetPositionRuleV41(const PtzPositionId& id, ZAFO_DVR_POSITION_RULE_V41* rule);
bool SetPositionRuleV41(const PtzPositionId& id, const ZAFO_DVR_POSITION_RULE_V41* rule);

// The mode, and the room of the caller's buffers for its records, checked before the user is looked at.
bool CheckCalibration(uint32_t mode, Bytes input, MutableBytes output);
bool VerifyCalibration(const Device& device, uint32_t mode, int32_t channel, Bytes input,
                       MutableBytes output);

}  // namespace quorvex
