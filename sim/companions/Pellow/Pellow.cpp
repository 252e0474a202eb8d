#include <atomic>

#include "companions/Pellow/Control.h"
#include "companions/Recorder.h"
#include "companions/Worker.h"

namespace quorvex::sim {
namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kInvalidArguments = -2;
constexpr int32_t kNoSuchClient = -3;
constexpr uint32_t kPrefixSize = 8;

using PacketCallback = void(STAND_IN_CALL*)(int32_t client, const uint8_t* data, uint32_t size, void* user);

struct Parameters {
    PacketCallback feedback;
    void* user;
    uint32_t words[9];
};

struct Client {
    Parameters parameters;
    std::atomic<PacketCallback> rawData;
    std::atomic<void*> rawDataUser;
    Worker worker;
};

Objects<Client> clients;

class Control final : public Pellow {
    bool SendFeedback(int32_t index, const Block& packet) override {
        return clients.Run(index, [&](Client& client) {
            client.parameters.feedback(index, packet.data(), static_cast<uint32_t>(packet.size()),
                                       &client.parameters);
        });
    }
} control;

}  // namespace

STAND_IN_API void* StandIn_Control() {
    return static_cast<Pellow*>(&control);
}

STAND_IN_API int32_t STAND_IN_CALL oryn_qos_lib_init() {
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL oryn_qos_lib_fini() {
    return Record(__func__, kOk);
}

STAND_IN_API int32_t STAND_IN_CALL oryn_qos_client_create(const Parameters* parameters) {
    const uint32_t* words = parameters->words;
    const int32_t result = Record(__func__, kOk, parameters->feedback, words[0], words[1], words[2]);
    if (result != kOk) return result;
    const auto client = std::make_shared<Client>();
    client->parameters = *parameters;
    return clients.Add(client);
}

STAND_IN_API int32_t STAND_IN_CALL oryn_qos_client_destroy(int32_t index) {
    const int32_t result = Record(__func__, kOk, index);
    if (result == kOk) clients.Remove(index);
    return result;
}

STAND_IN_API int32_t STAND_IN_CALL oryn_qos_client_set_mode(int32_t index, int32_t mode) {
    return Record(__func__, clients.Find(index) ? kOk : kNoSuchClient, index, mode);
}

STAND_IN_API int32_t STAND_IN_CALL oryn_qos_client_set_cb_for_raw_data(int32_t index, PacketCallback callback,
                                                                       void* user) {
    const auto client = clients.Find(index);
    const int32_t result = Record(__func__, client ? kOk : kNoSuchClient, index, callback);
    if (result != kOk || !client) return result;
    client->rawDataUser = user;
    client->rawData = callback;
    return kOk;
}

STAND_IN_API int32_t STAND_IN_CALL oryn_qos_client_add_pacekt(int32_t index, const uint8_t* data,
                                                              uint32_t size) {
    const auto client = clients.Find(index);
    const int32_t result = Record(__func__, client ? kOk : kNoSuchClient, index, BlockAt(data, size));
    if (result != kOk || !client) return result;
    if (size < kPrefixSize) return kInvalidArguments;
    client->worker.Post([client, index, payload = BlockAt(data + kPrefixSize, size - kPrefixSize)] {
        const PacketCallback rawData = client->rawData;
        if (rawData)
            rawData(index, payload.data(), static_cast<uint32_t>(payload.size()), client->rawDataUser);
    });
    return kOk;
}

STAND_IN_API int32_t STAND_IN_CALL oryn_qos_get_qos_info(int32_t index, void* information) {
    return Record(__func__, kOk, index, information);
}

STAND_IN_API const char* STAND_IN_CALL oryn_qos_get_err_string(int32_t code) {
    return Record(__func__, code, code) == kOk ? "no error" : "some error";
}

STAND_IN_API uint32_t STAND_IN_CALL oryn_qos_lib_get_version() {
    return Record(__func__, 0u);
}

}  // namespace quorvex::sim
