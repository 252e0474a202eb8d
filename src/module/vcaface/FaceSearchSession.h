// A search in a face or snapshot database: the device streams its results over a link of their own.
#pragma once

#include <quorvex/face.h>

#include "base/baseengine/BaseModule.h"
#include "base/baseengine/CallbackSlot.h"
#include "base/session/DeviceSession.h"
#include "base/session/SessionLink.h"
#include "base/usercontrol/Device.h"
#include "base/wire/Converter.h"

namespace quorvex {

struct FaceSearchKind {
    uint32_t command;
    Converter condition;
    // From a device's result to the record and picture that the callback gets.
    std::optional<Buffer> (*convertResult)(Bytes payload, const char* logAs);
    const char* logAs;
};

extern const FaceSearchKind kInquireFaceDBRecord;
extern const FaceSearchKind kSearchFaceDB;
extern const FaceSearchKind kInquireSnapDBRecord;
extern const FaceSearchKind kSearchSnapDB;

class CFaceSearchSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;
    bool Start(const FaceSearchKind& kind, Bytes request, ZAFO_DB_SEARCH_CALLBACK callback, void* user);

    uint32_t Progress() const { return m_progress; }

private:
    void SessionStop() override { m_link.Close(); }
    void ProcessFaceSearchData(const Frame& frame);
    void DeliverResult(Bytes payload);
    void End(uint32_t progress);

    const FaceSearchKind* m_kind = nullptr;
    std::atomic<uint32_t> m_progress = 0;
    uint32_t m_total = 0;  // the link's handlers alone touch it
    CallbackSlot<ZAFO_DB_SEARCH_CALLBACK> m_onResult{Gate()};
    SessionLink m_link{*this};
};

using CFaceSearchEngine = CBaseModule<CFaceSearchSession, ModuleId::FaceSearch>;

// The request for a search, whose condition is checked before the user. A database ID goes ahead of the
// condition.
std::optional<Buffer> FaceSearchRequest(const FaceSearchKind& kind, std::optional<uint32_t> databaseId,
                                        Bytes condition);
std::optional<int32_t> StartFaceSearch(const Device& device, const FaceSearchKind& kind, Bytes request,
                                       ZAFO_DB_SEARCH_CALLBACK callback, void* user);

}  // namespace quorvex
