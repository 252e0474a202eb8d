#include "module/config/vca/AnalysisCalls.h"

#include "base/wire/DeviceRequest.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/config/vca/CalibrationRecords.h"
#include "module/config/vca/ControlRecords.h"
#include "module/config/vca/OlderAnalysis.h"

namespace quorvex {
namespace {

constexpr uint32_t kSetPositionRule = 0x100066;
constexpr uint32_t kGetPositionRule = 0x100067;
constexpr uint32_t kVerifyPoint = 0x100084;
constexpr uint32_t kVerifySample = 0x100085;
constexpr uint32_t kGetPositionRuleV41 = 0x115033;
constexpr uint32_t kSetPositionRuleV41 = 0x115034;

// A rule that its converter refuses is a version mismatch, whatever the converter found.
bool RuleOnWire(const Converter& converter, Bytes rule, Buffer& body, const DeviceFacts& device) {
    return converter.ToWire(rule, body, device) ? true : Fail(ZAFO_ERR_VERSION_MISMATCH);
}

DeviceRequest RequestFor(const PtzPositionId& id, uint32_t command) {
    DeviceRequest request(id.device, command);
    request.Word(id.channel).Word(id.position);
    return request;
}

void ConvertPoint(OnWire<4> wire, ZAFO_VCA_POINT& point) {
    wire.At(0, point);
}

void ConvertRect(OnWire<8> wire, ZAFO_VCA_RECT& rect) {
    wire.At(0, rect);
}

// Unlike other thousandths, these are scaled by the single-precision constant: 1500 reads as 1.5000001.
void ConvertMeasure(OnWire<4> wire, float& measure) {
    constexpr auto kThousandth = static_cast<double>(0.001F);
    uint32_t word = 0;
    wire.At(0, word);
    measure = static_cast<float>(word * kThousandth);
}

}  // namespace

bool GetPositionRule(const PtzPositionId& id, ZAFO_DVR_POSITION_RULE* rule) {
    return RequestFor(id, kGetPositionRule).Read(ConvertPositionRule, rule);
}

std::optional<Buffer> PositionRuleBody(int32_t channel, uint32_t position, const ZAFO_DVR_POSITION_RULE* rule,
                                       const DeviceFacts& device) {
    Buffer body = ByteWriter().U32(static_cast<uint32_t>(channel)).U32(position).Take();
    if (!RuleOnWire(kMap<ConvertPositionRule>, BytesAt(rule, sizeof *rule), body, device)) return Failure();
    return body;
}

bool SetPositionRule(const Device& device, Bytes body) {
    return SimpleCommandToDvr(device, kSetPositionRule, body);
}

bool GetPositionRuleV41(const PtzPositionId& id, ZAFO_DVR_POSITION_RULE_V41* rule) {
    DeviceRequest request = RequestFor(id, kGetPositionRuleV41);
    if (!LacksV41Analysis(request.Facts())) return request.Read(ConvertPositionRuleV41, rule);

    ZAFO_DVR_POSITION_RULE older{};
    ZAFO_DVR_POSITION_RULE_V41 newer{};
    if (!GetPositionRule(id, &older) || !ToNewerForm(ConvertPositionRuleCompatV41, older, newer))
        return Failure();
    CopyBytes(MutableBytesAt(rule, sizeof *rule), BytesOf(newer));
    return true;
}

bool SetPositionRuleV41(const PtzPositionId& id, const ZAFO_DVR_POSITION_RULE_V41* rule) {
    const DeviceFacts& facts = id.device.Facts();
    if (!LacksV41Analysis(facts)) {
        Buffer body = ByteWriter().U32(static_cast<uint32_t>(id.channel)).U32(id.position).Take();
        return RuleOnWire(kMap<ConvertPositionRuleV41>, BytesAt(rule, sizeof *rule), body, facts) &&
               SimpleCommandToDvr(id.device, kSetPositionRuleV41, body);
    }
    const auto newer = HeapRecord<ZAFO_DVR_POSITION_RULE_V41>(BytesAt(rule, sizeof *rule));
    ZAFO_DVR_POSITION_RULE older{};
    if (!ToOlderForm(ConvertPositionRuleCompatV41, *newer, older)) return Failure();
    const auto body = PositionRuleBody(id.channel, id.position, &older, facts);
    return body && SetPositionRule(id.device, *body);
}

namespace {

struct Verification {
    uint32_t command;
    Converter question;
    Converter answer;
};

std::optional<Verification> VerificationOf(uint32_t mode) {
    switch (mode) {
    case ZAFO_VERIFY_POINT: return Verification{kVerifyPoint, ConvertPoint, ConvertRect};
    case ZAFO_VERIFY_SAMPLE_2:
    case ZAFO_VERIFY_SAMPLE_3: return Verification{kVerifySample, ConvertCalibration, ConvertMeasure};
    default: return Fail(ZAFO_ERR_PARAMETER);
    }
}

}  // namespace

bool CheckCalibration(uint32_t mode, Bytes input, MutableBytes output) {
    const auto verification = VerificationOf(mode);
    if (!verification) return Failure();
    if (input.size() < verification->question.ClientSize() ||
        output.size() < verification->answer.ClientSize())
        return Fail(ZAFO_ERR_PARAMETER);
    return true;
}

bool VerifyCalibration(const Device& device, uint32_t mode, int32_t channel, Bytes input,
                       MutableBytes output) {
    const auto verification = VerificationOf(mode);
    if (!verification) return Failure();
    return DeviceRequest(device, verification->command)
        .Word(channel)
        .Records(verification->question, input, 1)
        .Read(verification->answer, output);
}

}  // namespace quorvex
