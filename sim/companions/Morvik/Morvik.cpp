#include <atomic>
#include <fstream>
#include <utility>

#include "companions/Morvik/Control.h"
#include "companions/Recorder.h"
#include "companions/Worker.h"

namespace quorvex::sim {
namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kBadCall = -1;
constexpr uint32_t kHeaderType = 1;
constexpr uint32_t kDataType = 2;

struct CreateRecord {
    const uint8_t* header;
    uint32_t headerSize;
    uint32_t targetFormat;
    uint32_t reserved;
};

struct OutputRecord {
    const uint8_t* data;
    uint32_t size;
    uint32_t type;
};

using OutputCallback = void(STAND_IN_CALL*)(const OutputRecord* output, void* user);

struct Transform {
    Block header;  // until it has been put out
    std::ofstream file;
    std::atomic<OutputCallback> callback;
    std::atomic<void*> user;
    Worker worker;

    bool CallBack(uint32_t type, const Block& data) {
        const OutputCallback call = callback;
        const OutputRecord output{data.data(), static_cast<uint32_t>(data.size()), type};
        if (call) call(&output, user);
        return call != nullptr;
    }

    void PutOut(uint32_t type, const Block& input) {
        const Block data = Morvik::Converted(input);
        if (file.is_open()) file << std::string(data.begin(), data.end()) << std::flush;
        CallBack(type, data);
    }

    void Convert(const Block& data) {
        if (!header.empty()) PutOut(kHeaderType, std::exchange(header, {}));
        PutOut(kDataType, data);
    }
};

Objects<Transform> transforms;
std::atomic<bool> deliverInline;

int32_t NumberOf(uintptr_t handle) {
    return static_cast<int32_t>(handle) - 1;
}

// Runs the job unless the call is to fail.
int32_t With(int32_t result, uintptr_t handle,
             const std::function<void(const std::shared_ptr<Transform>&)>& job) {
    if (result != kOk) return result;
    const auto transform = transforms.Find(NumberOf(handle));
    if (transform) job(transform);
    return transform ? kOk : kBadCall;
}

thread_local bool onTransformThread = false;

class Control final : public Morvik {
    void Reset() override {
        deliverInline = false;
        transforms.Clear();
    }

    void DeliverInline(bool on) override { deliverInline = on; }

    bool Emit(uint32_t handle, uint32_t type, const Block& data) override {
        bool called = false;
        transforms.Run(NumberOf(handle), [&](Transform& transform) {
            onTransformThread = true;
            called = transform.CallBack(type, data);
        });
        return called;
    }
} control;

}  // namespace

STAND_IN_API void* StandIn_Control() {
    return static_cast<Morvik*>(&control);
}

STAND_IN_API int32_t STAND_IN_CALL MORVIK_Create(uintptr_t* handle, const CreateRecord* record) {
    const auto transform = std::make_shared<Transform>();
    transform->header = BlockAt(record->header, record->headerSize);
    const int32_t result = Record(__func__, kOk, transform->header, record->targetFormat, record->reserved);
    if (result == kOk) *handle = static_cast<uintptr_t>(transforms.Add(transform)) + 1;
    return result;
}

STAND_IN_API int32_t STAND_IN_CALL MORVIK_Start(uintptr_t handle, const char* source, const char* target) {
    return With(Record(__func__, kOk, handle, source, target), handle, [&](const auto& transform) {
        if (target) transform->file.open(target, std::ios::binary);
    });
}

STAND_IN_API int32_t STAND_IN_CALL MORVIK_RegisterOutputDataCallBack(uintptr_t handle,
                                                                     OutputCallback callback, void* user) {
    return With(Record(__func__, kOk, handle, callback, Address(user)), handle, [&](const auto& transform) {
        transform->user = user;
        transform->callback = callback;
    });
}

STAND_IN_API int32_t STAND_IN_CALL MORVIK_InputData(uintptr_t handle, uint32_t type, const uint8_t* data,
                                                    uint32_t size) {
    const Block block = BlockAt(data, size);
    return With(Record(__func__, kOk, handle, type, block), handle, [&](const auto& transform) {
        if (deliverInline) return transform->Convert(block);
        transform->worker.Post([transform, block] {
            onTransformThread = true;
            transform->Convert(block);
        });
    });
}

STAND_IN_API int32_t STAND_IN_CALL MORVIK_Stop(uintptr_t handle) {
    return With(Record(__func__, kOk, handle), handle, [](const auto& transform) {
        if (!onTransformThread) transform->worker.Run([&] { transform->file.close(); });
    });
}

STAND_IN_API int32_t STAND_IN_CALL MORVIK_Release(uintptr_t handle) {
    return With(Record(__func__, kOk, handle), handle,
                [&](const auto&) { transforms.Remove(NumberOf(handle)); });
}

}  // namespace quorvex::sim
