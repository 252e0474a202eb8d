/*
 * Drives one client of a companion library through functions that are looked up by name and may be
 * absent. Create loads the library, enters two receivers in a table shared by all clients, and
 * then creates the library's client. The library calls back with a receiver's number in place of a
 * user pointer, and the relays use it to find the callback. Operations check that their function
 * exists, pass the client's number, and turn a refusal into an error code. Destruction ends the
 * library's client before it gives the receiver numbers back.
 */
#include "base/codec/QosOperate.h"

#include "base/companion/CompanionClient.h"
#include "base/companion/FunctionTable.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

// The library's results are negative, and are reported from here down.
constexpr int32_t kQosErrorBase = ZAFO_ERR_QOS_NONE;
constexpr size_t kFeedbackPrefixSize = 8;

// With 4-byte pointers the record is 4 + 4 + 9 * 4 = 44 bytes; builds with other pointer sizes
// pass unchecked.
static_assert(sizeof(void*) != 4 || sizeof(CQosOperate::Parameters) == 44);

struct Receiver {
    CQosOperate::PacketCallback callback;
};
using Receivers = CallbackTable<Receiver>;

void Deliver(void* user, Bytes packet) {
    Receivers::Instance().Visit(FromUserData(user), [&](const Receiver& receiver) {
        // The callback is empty before SetCbForRawData and after DropCallbacks, and calling an
        // empty std::function throws.
        if (receiver.callback) receiver.callback(packet);
    });
}

// The number arrives inside the record given at creation, not as an argument of its own. That
// record is a member of the client, so it must outlive the library's use of it.
void ZAFO_CALL FeedbackRelay(int32_t, const uint8_t* data, uint32_t size,
                             const CQosOperate::Parameters* parameters) {
    const Bytes packet = BytesAt(data, size);
    // A 20-byte packet is passed on as 12 bytes, one of exactly 8 as an empty packet, and a
    // shorter one is dropped.
    if (packet.size() >= kFeedbackPrefixSize) Deliver(parameters->user, packet.subspan(kFeedbackPrefixSize));
}

void ZAFO_CALL RawDataRelay(int32_t, const uint8_t* data, uint32_t size, void* user) {
    Deliver(user, BytesAt(data, size));
}

template <typename Function>
bool IsOffered(const char* name, Function function) {
    if (!function) LogError("CQosOperate::GetAddress private_qos_%s fail", name);
    return function != nullptr;
}

// Results are negative, so adding one counts down from the base: -3 becomes kQosErrorBase - 3.
Failure Refused(int32_t result) {
    return Fail(kQosErrorBase + result);
}

bool CallLibrary(const char* name, int32_t(ZAFO_CALL* function)()) {
    if (!IsOffered(name, function)) return false;
    const int32_t result = function();
    if (result == 0) return true;
    LogError("CQosOperate::private_qos_%s fail [%#x]", name, result);
    return Refused(result);
}

}  // namespace

struct QosLibTable : FunctionTable {
    static constexpr Companion kLibrary = Companion::Qos;
    using FunctionTable::FunctionTable;
    using RawDataCallback = Function<void, int32_t, const uint8_t*, uint32_t, void*>;

    bool Open() const { return CallLibrary("lib_init", LibInit); }
    void Close() const { CallLibrary("lib_fini", LibFini); }
    static void Counted(size_t before, size_t after) {
        LogHoldChange("CQosOperate", "QosLib", before, after);
    }

    // These names are plain strings that the compiler can't check against the library, so callers
    // test each pointer with IsOffered before use.
    Function<int32_t> LibInit = Find("oryn_qos_lib_init");
    Function<int32_t> LibFini = Find("oryn_qos_lib_fini");
    Function<int32_t, const CQosOperate::Parameters*> ClientCreate = Find("oryn_qos_client_create");
    Function<int32_t, int32_t> ClientDestroy = Find("oryn_qos_client_destroy");
    Function<int32_t, int32_t, const uint8_t*, uint32_t> ClientAddPacket =
        Find("oryn_qos_client_add_pacekt");  // the library's spelling
    Function<int32_t, int32_t, RawDataCallback, void*> ClientSetCbForRawData =
        Find("oryn_qos_client_set_cb_for_raw_data");
    Function<int32_t, int32_t, int32_t> ClientSetMode = Find("oryn_qos_client_set_mode");
    Function<int32_t, int32_t, void*> GetQosInfo = Find("oryn_qos_get_qos_info");
    Function<const char*, int32_t> GetErrString = Find("oryn_qos_get_err_string");
    Function<uint32_t> LibGetVersion = Find("oryn_qos_lib_get_version");
};

// Puts the client's number before the given arguments. Any result other than 0 counts as a
// refusal.
template <typename Function, typename... Arguments>
bool CQosOperate::Call(const char* name, Function function, Arguments... arguments) {
    if (!IsOffered(name, function)) return false;
    const int32_t result = function(m_client, arguments...);
    if (result == 0) return true;
    LogError("CQosOperate::private_qos_%s fail [%#x], index = %d", name, result, m_client);
    return Refused(result);
}

std::shared_ptr<CQosOperate> CQosOperate::Create(PacketCallback sendFeedback) {
    auto library = LoadOrFail<QosLibTable>(ZAFO_ERR_LOAD_TRANSFORM);
    if (!library) return Failure();
    auto client = ShareClient(
        std::shared_ptr<CQosOperate>(new CQosOperate(std::move(library), std::move(sendFeedback))));
    // On failure m_client is still kNoClient, so the destructor frees the two numbers without
    // asking the library to destroy anything.
    if (!client->CreateClient()) return Failure();
    return client;
}

// The parameters hold the feedback number, so m_feedbackNumber must stay declared before
// m_parameters. The raw data receiver starts empty and is filled by SetCbForRawData.
CQosOperate::CQosOperate(std::shared_ptr<const QosLibTable> library, PacketCallback sendFeedback)
    : m_library(std::move(library)),
      m_feedbackNumber(Receivers::Instance().Add({std::move(sendFeedback)})),
      m_rawDataNumber(Receivers::Instance().Add({})),
      m_parameters{FeedbackRelay, AsUserData(m_feedbackNumber), {8, 10}} {}

CQosOperate::~CQosOperate() {
    // Comes first because the library may call with both numbers until its client is gone.
    // m_library is released after this body, so the function is still loaded here.
    if (m_client != kNoClient) Call("client_destroy", m_library->ClientDestroy);
    Receivers::Instance().Remove(m_feedbackNumber);
    Receivers::Instance().Remove(m_rawDataNumber);
}

bool CQosOperate::CreateClient() {
    if (!IsOffered("client_create", m_library->ClientCreate)) return false;
    const int32_t client = m_library->ClientCreate(&m_parameters);
    // The result doubles as the client's number, so 0 is a valid client. A failure here sets one
    // fixed error instead of one derived from the result.
    if (client < 0) {
        LogError("CQosOperate::private_qos_client_create fail [%#x]", client);
        return Fail(ZAFO_ERR_QOS_FAILED);
    }
    m_client = client;
    return true;
}

bool CQosOperate::SetQosMode(int32_t mode) {
    return Call("client_set_mode", m_library->ClientSetMode, mode);
}

bool CQosOperate::SetCbForRawData(PacketCallback rawData) {
    // The callback is in place before the library learns of the relay, so the first data already
    // finds it.
    Receivers::Instance().Put(m_rawDataNumber, {std::move(rawData)});
    return Call("client_set_cb_for_raw_data", m_library->ClientSetCbForRawData, RawDataRelay,
                AsUserData(m_rawDataNumber));
}

bool CQosOperate::AddPacket(Bytes packet) {
    if (!IsOffered("client_add_pacekt", m_library->ClientAddPacket)) return false;
    const int32_t result = m_library->ClientAddPacket(m_client, packet.data(), SizeOf(packet));
    if (result == 0) return true;
    LogError("CQosOperate::private_qos_client_add_pacekt fail[%#x], index = %d", result, m_client);
    return Refused(result);
}

// No size is passed, so the caller must supply a record as large as the library writes.
bool CQosOperate::GetQosInfo(void* information) {
    return Call("get_qos_info", m_library->GetQosInfo, information);
}

std::optional<std::string> CQosOperate::GetErrorString(int32_t code) {
    if (!IsOffered("get_err_string", m_library->GetErrString)) return Failure();
    const char* text = m_library->GetErrString(code);
    // A null text becomes an empty string; no value at all means that the function is absent.
    return text ? text : "";
}

std::optional<uint32_t> CQosOperate::GetVersion() {
    if (!IsOffered("lib_get_version", m_library->LibGetVersion)) return Failure();
    return m_library->LibGetVersion();
}

// The numbers stay taken until the library has stopped calling with them.
void CQosOperate::DropCallbacks() {
    // The client itself goes on working, but Deliver then finds empty callbacks and drops what
    // arrives.
    Receivers::Instance().Put(m_feedbackNumber, {});
    Receivers::Instance().Put(m_rawDataNumber, {});
}

}  // namespace quorvex
