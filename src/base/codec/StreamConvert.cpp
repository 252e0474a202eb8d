/*
 * Runs one transform at a time in a companion library and relays its output to a callback.
 * GreateHead ends the previous transform, creates and starts a new one, and registers for output
 * unless the library writes to a file. Convert then feeds it data, and the library answers through
 * OutputRelay, which finds the callback by a number in a shared table. m_handle is set while a
 * transform exists and m_index while its output is registered; Release clears both.
 */
#include "base/codec/StreamConvert.h"

#include <quorvex/types.h>

#include <algorithm>
#include <cinttypes>
#include <utility>

#include "base/companion/CompanionClient.h"
#include "base/companion/FunctionTable.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {

struct ConvertLibTable : FunctionTable {
    static constexpr Companion kLibrary = Companion::StreamTransform;
    using FunctionTable::FunctionTable;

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

    static void Counted(size_t before, size_t after) {
        LogHoldChange("CStreamConvert", "ConvertLib", before, after);
    }

    Function<int32_t, void**, const CreateRecord*> Create = Find("MORVIK_Create");
    Function<int32_t, void*, const char*, const char*> Start = Find("MORVIK_Start");
    Function<int32_t, void*, uint32_t, const uint8_t*, uint32_t> InputData = Find("MORVIK_InputData");
    Function<int32_t, void*> Release = Find("MORVIK_Release");
    Function<int32_t, void*> Stop = Find("MORVIK_Stop");
    Function<int32_t, void*, Function<void, const OutputRecord*, void*>, void*> RegisterOutputDataCallBack =
        Find("MORVIK_RegisterOutputDataCallBack");
};

namespace {

constexpr uint32_t kHeaderOutput = 1;

using Outputs = CallbackTable<CStreamConvert::OutputCallback>;

void ZAFO_CALL OutputRelay(const ConvertLibTable::OutputRecord* record, void* index) {
    if (!record) return;
    const bool isHeader = record->type == kHeaderOutput;
    // A header that claims 64 bytes is cut to 40, the limit that the callback is promised; other
    // output passes at its full size.
    const size_t size = isHeader ? std::min<size_t>(record->size, CStreamConvert::kHeaderSize) : record->size;
    Outputs::Instance().Visit(FromUserData(index), [&](auto& output) {
        // The entry is empty once DropCallbacks has run, and calling an empty std::function
        // throws.
        if (output) output(BytesAt(record->data, size), isHeader);
    });
}

// Logs a missing function or a result other than 0.
template <typename Function, typename... Arguments>
bool Call(const char* operation, const char* name, Function function, Arguments... arguments) {
    if (!function) {
        LogError("CStreamConvert::%s GetAddress %s fail", operation, name);
        return false;
    }
    const int32_t result = function(arguments...);
    if (result != 0) LogError("CStreamConvert::%s %s fail[%#x]", operation, name, result);
    return result == 0;
}

// The same for the two functions that end a transform, whose log lines read differently.
bool CallToEnd(const char* name, int32_t(ZAFO_CALL* function)(void*), void* handle) {
    if (!function) {
        LogError("CStreamConvert::GreateHead GetAddress %s fail", name);
        return false;
    }
    const int32_t result = function(handle);
    if (result != 0) LogError("CStreamConvert::%s fail[%#x]", name, result);
    return result == 0;
}

}  // namespace

// Loads the library but creates no transform, so Convert fails until GreateHead has succeeded.
std::shared_ptr<CStreamConvert> CStreamConvert::Create(OutputCallback output) {
    auto library = CompanionLibrary<ConvertLibTable>::Acquire();
    if (!library) return Fail(ZAFO_ERR_LOAD_TRANSFORM);
    return ShareClient(
        std::shared_ptr<CStreamConvert>(new CStreamConvert(std::move(library), std::move(output))));
}

CStreamConvert::CStreamConvert(std::shared_ptr<const ConvertLibTable> library, OutputCallback output)
    : m_library(std::move(library)), m_output(std::move(output)) {}

CStreamConvert::~CStreamConvert() {
    Discard();
}

bool CStreamConvert::GreateHead(Bytes header, uint32_t targetFormat, const char* targetFile) {
    // The old transform was given the address of m_header, so it ends before the header is
    // overwritten.
    Discard();
    // The library is told 40 bytes whatever the header's length, so a shorter one is padded with
    // zeros.
    m_header = {};
    CopyBytes(m_header, header);
    const ConvertLibTable::CreateRecord record{m_header.data(), kHeaderSize, targetFormat, 0};
    void* handle = nullptr;
    // m_handle is set after success only, so a failed creation leaves nothing to release.
    if (!Call("GreateHead", "MORVIK_Create", m_library->Create, &handle, &record)) return false;
    m_handle = handle;
    return StartTransform(targetFile) && (targetFile || RegisterOutput());
}

bool CStreamConvert::StartTransform(const char* targetFile) {
    if (Call("GreateHead", "MORVIK_Start", m_library->Start, m_handle, nullptr, targetFile)) return true;
    // The transform never started, so it is released without a stop.
    Release();
    return false;
}

bool CStreamConvert::RegisterOutput() {
    // Stores a copy and keeps m_output, because each later transform without a file registers it
    // again under a new number.
    m_index = Outputs::Instance().Add(m_output);
    if (Call("Convert", "MORVIK_RegisterOutputDataCallBack", m_library->RegisterOutputDataCallBack, m_handle,
             OutputRelay, AsUserData(m_index))) {
        return true;
    }
    // The transform is already running here, so it must be stopped as well as released.
    Discard();
    return false;
}

bool CStreamConvert::Convert(Bytes data) {
    // A missing function and a missing transform are refused alike, with the same log line.
    if (!m_library->InputData || !m_handle) {
        LogError("CStreamConvert::Convert GetAddress StreamConvert_InputData fail");
        return false;
    }
    const int32_t result = m_library->InputData(m_handle, 0, data.data(), SizeOf(data));
    if (result == 0) return true;
    LogError("CStreamConvert::Convert MORVIK_InputData fail %" PRIuPTR " [%#x], dataLen[%d]",
             AddressOf(m_handle), result, SizeOf(data));
    return false;
}

bool CStreamConvert::Stop() {
    // Returning before Release keeps the handle and the number, so a transform that refuses to
    // stop can still deliver output and be stopped later. Without a transform this succeeds.
    if (m_handle && !CallToEnd("MORVIK_Stop", m_library->Stop, m_handle)) return false;
    Release();
    return true;
}

void CStreamConvert::DropCallbacks() {
    if (m_index != kNotRegistered) Outputs::Instance().Put(m_index, {});
}

// The number is given up last, so that this transform's output can't reach the next one to take it.
void CStreamConvert::Release() {
    // The handle is cleared even if the library fails to release it, so no second release is
    // tried.
    if (m_handle) CallToEnd("MORVIK_Release", m_library->Release, std::exchange(m_handle, nullptr));
    Outputs::Instance().Remove(std::exchange(m_index, kNotRegistered));
}

void CStreamConvert::Discard() {
    // A successful Stop has already released the transform; after a refusal it is released
    // regardless.
    if (!Stop()) Release();
}

}  // namespace quorvex
