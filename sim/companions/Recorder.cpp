#include "companions/Recorder.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>

namespace quorvex::sim {
namespace {

constexpr std::chrono::seconds kPatience{20};

class Recorder final : public CallScript {
public:
    std::optional<int64_t> Add(CompanionCall call) {
        const std::lock_guard lock(m_mutex);
        ScriptedAnswer& answer = m_answers[call.function];
        m_calls.push_back(std::move(call));
        m_called.notify_all();
        if (answer.times == 0) return std::nullopt;
        if (answer.times != kAlways) --answer.times;
        return answer.result;
    }

    int64_t OutputOr(const std::string& function, size_t index, int64_t usual) {
        const std::lock_guard lock(m_mutex);
        const std::vector<int64_t>& values = m_outputs[function];
        return index < values.size() ? values[index] : usual;
    }

    std::vector<CompanionCall> Calls() override {
        const std::lock_guard lock(m_mutex);
        return m_calls;
    }

    std::vector<CompanionCall> TakeCalls() override {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_calls, {});
    }

    bool WaitForCalls(const std::string& function, size_t count) override {
        std::unique_lock lock(m_mutex);
        return m_called.wait_for(lock, kPatience, [&] {
            return static_cast<size_t>(std::ranges::count(m_calls, function, &CompanionCall::function)) >=
                   count;
        });
    }

    void Answer(const std::string& function, int64_t result, int times) override {
        const std::lock_guard lock(m_mutex);
        m_answers[function] = {result, times};
    }

    void Output(const std::string& function, const std::vector<int64_t>& values) override {
        const std::lock_guard lock(m_mutex);
        m_outputs[function] = values;
    }

    void Reset() override {
        const std::lock_guard lock(m_mutex);
        m_calls.clear();
        m_answers.clear();
        m_outputs.clear();
    }

private:
    struct ScriptedAnswer {
        int64_t result = 0;
        int times = 0;
    };

    std::mutex m_mutex;
    std::condition_variable m_called;
    std::vector<CompanionCall> m_calls;
    std::map<std::string, ScriptedAnswer> m_answers;
    std::map<std::string, std::vector<int64_t>> m_outputs;
};

Recorder recorder;

}  // namespace

std::optional<int64_t> RecordCall(CompanionCall call) {
    return recorder.Add(std::move(call));
}

int64_t OutputOf(const char* function, int64_t usual, size_t index) {
    return recorder.OutputOr(function, index, usual);
}

STAND_IN_API CallScript* StandIn_CallScript() {
    return &recorder;
}

}  // namespace quorvex::sim
