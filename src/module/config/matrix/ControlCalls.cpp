#include "module/config/matrix/ControlCalls.h"

#include "base/error/LastError.h"
#include "jorm/bytes/ByteReader.h"
#include "module/config/matrix/ControlRecords.h"
#include "module/config/matrix/ItemLists.h"
#include "module/config/matrix/MatrixRequests.h"

namespace quorvex {
namespace {

constexpr std::string_view kBuiltInProtocols[] = {
    "KESTRAVAN",
    "VIDO B-01",
    "LG MULTIX",
    "Samsung",
    "SAE",
    "YAAN-1",
    "Tiandy",
    "RedApple",
    "PELCO-P",
    "PELCO-D",
    "TIANDY-PELCO-P",
    "TIANDY-PELCO-D",
    "1602-PROTOCOL",
    "IntegrativeP",
    "SONY-EVI-D30/31",
    "SONY-EVI-D70",
    "SONY-EVI-D100/P",
    "TCL-PELCO-P",
    "TCL-PELCO-D",
    "TC-PELCO-P",
    "TC-PELCO-D",
    "Honewell",
    "Kony",
    "YF-06",
    "ADV",
    "PIH-1016",
    "YOULI",
    "Infinovadcp001a",
    "3609hd",
    "A-01",
    "AB-P",
    "AB-D",
    "ALSON",
    "ANTEN",
    "BBV-RS422",
    "BEWATOR-PELCO-D",
    "KC3360S",
    "LILIN",
    "RM110",
    "ACES",
    "DSCP",
    "PLD",
    "HY",
    "NITRO",
    "PELCO-RS422TY",
    "PHILPS-3",
    "VC-2000PTC-C",
    "LC-D2104",
    "TIANMIN-PELCO-P",
    "TIANMIN-PELCO-D",
    "Siemens",
    "SPD-2200",
    "DRAGON",
    "TL-HHX2000",
    "TL-PELCO-P",
    "TL-V1200",
    "VIDO B-02",
    "NAIJIE",
    "MAOWANG",
    "SHINEI",
    "YAAN-2",
};

constexpr uint32_t kGetProtocols = 0x4055D;
constexpr uint32_t kGetConfigFile = 0x1111EC;
constexpr size_t kProtocolReplySize = 4008;
constexpr uint8_t kFileHeaderSize = 16;  // and so the length of the answer for no file
// The file's header is its announcement.
constexpr DeviceCommand kSetConfigFile{
    0x1111ED, {.fileHeadSize = kFileHeaderSize, .fileVerdictWaitMs = kConfigFileVerdictWaitMs}};

void ListBuiltInProtocols(ZAFO_DVR_PTZ_PROTOCOL_LIST& list) {
    list = {.dwSize = sizeof list, .dwCount = uint32_t{std::size(kBuiltInProtocols)}};
    for (uint32_t type = 0; type < list.dwCount; ++type) {
        list.struProtocol[type].dwType = type;
        CopyBytes(MutableBytesOf(list.struProtocol[type].sName), BytesOfText(kBuiltInProtocols[type]));
    }
}

}  // namespace

bool ReadSplitterProtocols(const Device& device, uint32_t selector, ZAFO_DVR_PTZ_PROTOCOL_LIST& list) {
    const auto body = DeviceRequest(device, kGetProtocols).Word(selector).ReadUpTo(kProtocolReplySize);
    if (!body && LastError() == ZAFO_ERR_SPLITTER_OFFLINE) ListBuiltInProtocols(list);
    if (!body) return Failure();

    ByteReader reply(*body);
    reply.U32();  // the length, which is not checked
    ZAFO_DVR_PTZ_PROTOCOL_LIST found{.dwSize = sizeof found};
    found.dwCount = std::min<uint32_t>(reply.U32(), ZAFO_MAX_PTZ_PROTOCOLS);
    for (ZAFO_DVR_PTZ_PROTOCOL& protocol : std::span(found.struProtocol, found.dwCount)) {
        protocol.dwType = reply.U32();
        reply.CopyTo(MutableBytesOf(protocol.sName));
    }
    if (!reply.Ok()) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    list = found;
    return true;
}

bool ReadConfigFile(const Device& device, const ZAFO_DVR_MATRIX_CONFIG_FILE_ID& id, MutableBytes room,
                    uint32_t& length) {
    const Buffer request = ToWire(ConvertConfigFileId, id).value();
    RECV_BUF reply{.timeoutMs = kWait30s.timeoutMs, .buffer = room};
    const bool answered = SendCommandUseHeartLink(device, kGetConfigFile, request, reply);
    // After a failure too, so that a caller whose buffer was too small learns the size it needs.
    length = reply.length == kFileHeaderSize ? 0 : static_cast<uint32_t>(reply.length);
    return answered;
}

std::optional<Buffer> MatrixConfigFile(const ZAFO_DVR_MATRIX_CONFIG_FILE_ID& id, Bytes data) {
    if (data.empty() || data.size() > UINT32_MAX - kFileHeaderSize) return Fail(ZAFO_ERR_PARAMETER);
    Buffer file;
    const bool built = WithLargeBuffers(nullptr, [&] {
        file = ToWire(ConvertConfigFileId, id).value();
        Converter(ConvertWord).ToWire(BytesOf(static_cast<uint32_t>(data.size())), file);
        file.insert(file.end(), data.begin(), data.end());
        return true;
    });
    if (!built) return Failure();
    return file;
}

bool WriteConfigFile(const Device& device, Bytes file) {
    return WithLargeBuffers(nullptr, [&] { return SendFileCommandToDvr(device, kSetConfigFile, file); });
}

}  // namespace quorvex
