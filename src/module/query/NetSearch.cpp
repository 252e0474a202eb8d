#include "module/query/NetSearch.h"

#include "base/baseengine/BaseModule.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/Versions.h"
#include "base/sdklog/SdkLog.h"
#include "base/session/DeviceSession.h"
#include "jorm/Period.h"
#include "module/query/SearchResults.h"

namespace quorvex {
namespace {

constexpr uint32_t kPollWaitMs = 20;

class CNetSearchSession : public CDeviceSession {
public:
    CNetSearchSession(const Device& device, const SearchRow& row)
        : CDeviceSession(device), m_row(row), m_results(row, device.Facts()) {}

    bool Start(Buffer request) {
        if (m_push.IsNeeded()) return SendPushSearchRequest(std::move(request));
        return m_link.Open(Command(), request) && Listen();
    }

    int32_t Next(MutableBytes record) {
        // Only a poll can see the outcome, so no timer watches for a device that never calls back.
        if (Clock::now() > m_linkDeadline.load() && m_push.Withdraw()) FailSearch();
        return m_results.Next(record, kPollWaitMs);
    }

    PushStart& Push() { return m_push; }

private:
    using Clock = std::chrono::steady_clock;

    void SessionStop() override { m_link.Close(); }

    LinkCommand Command() const { return {static_cast<uint32_t>(m_row.command), m_row.link}; }

    bool SendPushSearchRequest(Buffer request) {
        using std::chrono::milliseconds;
        if (m_row.push == PushForm::HandleInLastWord) request.resize(request.size() - sizeof(uint32_t));
        if (!m_push.Request(Command(), request, [this] { return Listen(); })) return Failure();
        // The device has as long to call back as a link has to break its silence.
        const milliseconds patience(SilenceOf(SilenceKind::Session).wholeMs);
        m_linkDeadline = Clock::now() + milliseconds(Period(patience));
        return true;
    }

    bool Listen() {
        return m_link.Receive({.onFrame =
                                   [this](const Frame& frame) {
                                       if (!m_results.Take(frame)) FailSearch();
                                   },
                               .onLost = [this](uint32_t) { FailSearch(); }});
    }

    void FailSearch() {
        if (m_results.MarkFailed()) LogError("[%d] Search Network failed", Handle());
    }

    const SearchRow& m_row;
    SearchResults m_results;
    std::atomic<Clock::time_point> m_linkDeadline = Clock::time_point::max();
    SessionLink m_link{*this};
    PushStart m_push{*this, m_link};
};

using CNetSearchFile = CBaseModule<CNetSearchSession, ModuleId::FileSearch>;
using CNetSearchLog = CBaseModule<CNetSearchSession, ModuleId::LogSearch>;

template <typename Operation>
auto OnEngine(SearchKind kind, Operation operation) {
    return kind == SearchKind::File ? operation(CNetSearchFile{}) : operation(CNetSearchLog{});
}

struct SearchRequest {
    const SearchRow* row = nullptr;
    Buffer bytes;
};

std::optional<SearchRequest> BuildRequest(SearchCommand command, Bytes condition) {
    SearchRequest request{.row = FindSearchRow(command)};
    if (!request.row) return Fail(ZAFO_ERR_PARAMETER);
    if (!request.row->condition.ToWire(condition, request.bytes)) return Failure();
    return request;
}

std::optional<int32_t> StartOn(const Device& device, SearchRequest request) {
    const auto start = [&](CNetSearchSession& session) { return session.Start(std::move(request.bytes)); };
    return OnEngine(request.row->kind, [&](auto engine) {
        return engine.CreateWith(device.UserId(), start, device, *request.row);
    });
}

}  // namespace

std::optional<int32_t> SearchStart(const Device& device, SearchCommand command, Bytes condition) {
    std::optional<SearchRequest> request = BuildRequest(command, condition);
    if (!request) return Failure();
    return StartOn(device, std::move(*request));
}

std::optional<int32_t> SearchStart(int32_t userId, SearchCommand command, Bytes condition) {
    std::optional<SearchRequest> request = BuildRequest(command, condition);
    if (!request) return Failure();
    const std::optional<Device> device = Device::Find(userId);
    if (!device) return Failure();
    return StartOn(*device, std::move(*request));
}

SearchCommand SearchCommandFor(const Device& device, SearchCommand older, SearchCommand fromVersion30) {
    return device.Facts().version >= kDeviceVersion30 ? fromVersion30 : older;
}

std::optional<int32_t> SearchNext(int32_t handle, SearchKind kind, MutableBytes record) {
    const auto session = OnEngine(kind, [&](auto engine) { return engine.Find(handle); });
    if (!session) return Failure();
    return session->Next(record);
}

bool SearchClose(int32_t handle, SearchKind kind) {
    return OnEngine(kind, [&](auto engine) { return engine.Stop(handle); });
}

bool Start3GSearch(int32_t userId, int32_t handle, SearchKind kind, Socket& socket,
                   const AcceptLink& accept) {
    return OnEngine(kind, [&]<typename Engine>(Engine) {
        return AttachDeviceLink<Engine>(userId, handle, socket, accept);
    });
}

}  // namespace quorvex
