#include "module/player/DecodeCards.h"

#include <mutex>
#include <utility>
#include <vector>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "module/player/HardPlayerDLinker.h"

namespace quorvex {
namespace {

std::atomic<int32_t> lastCardCode = 0;

struct DisplaySetup {
    uint32_t first = 0;
    uint32_t second = 0;
};

struct Cards {
    std::mutex mutex;
    CardLibrary library;  // held while the cards are initialised
    std::vector<std::shared_ptr<CardChannel>> channels;
    DisplaySetup display;

    uint32_t Count() const { return static_cast<uint32_t>(channels.size()); }

    std::shared_ptr<CardChannel> Find(int32_t index) const {
        return static_cast<uint32_t>(index) < Count() ? channels[index] : nullptr;
    }
};

Cards& GetCards() {
    static auto* cards = new Cards;
    return *cards;
}

std::shared_ptr<CardChannel> FindChannel(int32_t index) {
    Cards& cards = GetCards();
    const std::lock_guard lock(cards.mutex);
    if (auto channel = cards.Find(index)) return channel;
    return Fail(ZAFO_ERR_PARAMETER);
}

void CloseChannel(const CardLibrary& library, CardChannel& channel) {
    const uint32_t handle = channel.handle.exchange(CardChannel::kNoHandle);
    if (handle != CardChannel::kNoHandle && library->ChannelClose) library->ChannelClose(handle);
}

bool OpenChannels(Cards& cards) {
    uint32_t count = 0;
    if (const int32_t code = cards.library->InitDecDevice(&count); !CheckCardCode(code)) {
        LogError("card HW_InitDecDevice failed[%#08x]", code);
        return Failure();
    }
    LogDebug("card HW_InitDecDevice %d", count);

    while (cards.Count() < count) {
        const auto channel = std::make_shared<CardChannel>();
        channel->index = static_cast<int32_t>(cards.Count());
        uint32_t handle = 0;
        if (const int32_t code = cards.library->ChannelOpen(channel->index, &handle); !CheckCardCode(code)) {
            LogError("card HW_ChannelOpen failed[%#08x] in %d", code, channel->index);
            return Failure();
        }
        LogDebug("card HW_ChannelOpen in %d", channel->index);
        channel->handle = handle;
        cards.channels.push_back(channel);
    }
    return true;
}

void Release(Cards& cards) {
    for (const auto& channel : std::exchange(cards.channels, {})) {
        channel->released = true;
        CloseChannel(cards.library, *channel);
    }
    if (cards.library->ReleaseDecDevice) cards.library->ReleaseDecDevice();
    cards.library = {};
}

bool InitDisplay(Cards& cards, DisplaySetup setup) {
    LogDebug("card HW_InitDirectDraw[%#08x-%#08x]", cards.display.first, cards.display.second);
    cards.display = setup;
    if (!cards.library) return true;
    if (!cards.library->InitDirectDraw) return Fail(ZAFO_ERR_CARD_FUNCTION);
    if (const int32_t code = cards.library->InitDirectDraw(setup.first, setup.second); !CheckCardCode(code)) {
        LogError("card HW_InitDirectDraw[%#08x-%#08x] failed[%#08x]", setup.first, setup.second, code);
        return Failure();
    }
    LogDebug("card HW_InitDirectDraw[%#08x-%#08x] success", setup.first, setup.second);
    return true;
}

// A hold on the library when it is loaded and has the function.
template <typename Function>
CardLibrary LibraryWith(Function CardLibTable::*function) {
    CardLibrary library = LoadedCardLibrary();
    if (library && (*library).*function) return library;
    SetLastError(ZAFO_ERR_CALL_ORDER);
    return {};
}

template <typename Function, typename... Arguments>
bool CallCards(Function CardLibTable::*function, Arguments... arguments) {
    const CardLibrary library = LibraryWith(function);
    return library && CheckCardCode(((*library).*function)(arguments...));
}

}  // namespace

std::optional<uint32_t> HardPlayerInitDevice() {
    Cards& cards = GetCards();
    const std::lock_guard lock(cards.mutex);
    LogDebug("CardInitDecDevice before %d", cards.Count());
    if (cards.library) return cards.Count();

    CardLibrary library = LoadCardLibrary();
    if (!library) return Fail(ZAFO_ERR_LOAD_CARD);
    if (!library->InitDecDevice || !library->ChannelOpen) return Fail(ZAFO_ERR_CARD_FUNCTION);
    cards.library = std::move(library);
    if (!OpenChannels(cards)) {
        Release(cards);
        return Failure();
    }
    if (cards.display.first != 0) {
        InitDisplay(cards, cards.display);
        cards.display = {};
    }
    return cards.Count();
}

bool HardPlayerReleaseDevice() {
    Cards& cards = GetCards();
    const std::lock_guard lock(cards.mutex);
    if (!cards.library || !cards.library->ReleaseDecDevice || !cards.library->ChannelClose) {
        return Fail(ZAFO_ERR_CALL_ORDER);
    }
    Release(cards);
    return true;
}

uint32_t HardPlayerGetChannelCount() {
    Cards& cards = GetCards();
    const std::lock_guard lock(cards.mutex);
    return cards.Count();
}

bool HardPlayerInitDDraw(uint32_t first, uint32_t second) {
    Cards& cards = GetCards();
    const std::lock_guard lock(cards.mutex);
    return InitDisplay(cards, {first, second});
}

bool HardPlayerReleaseDDraw() {
    Cards& cards = GetCards();
    const std::lock_guard lock(cards.mutex);
    const CardLibrary library = LibraryWith(&CardLibTable::ReleaseDirectDraw);
    if (!library) return Failure();
    cards.display = {};
    return CheckCardCode(library->ReleaseDirectDraw());
}

bool HardPlayerRefreshSurface() {
    return CallCards(&CardLibTable::RefreshSurface);
}

bool HardPlayerRestoreSurface() {
    return CallCards(&CardLibTable::RestoreSurface);
}

bool HardPlayerClearSurface() {
    return CallCards(&CardLibTable::ClearSurface);
}

bool HardPlayerSetDspErrMsg(uint32_t first, uint32_t second) {
    return CallCards(&CardLibTable::SetDspDeadlockMsg, first, second);
}

bool HardPlayerResetDsp(int32_t index) {
    const CardLibrary library = LibraryWith(&CardLibTable::ResetDsp);
    const auto channel = library ? FindChannel(index) : nullptr;
    if (!channel) return Failure();
    CloseChannel(library, *channel);
    return CheckCardCode(library->ResetDsp(index));
}

bool HardPlayerGetSerialNo(int32_t index, void* serialNumber) {
    const CardLibrary library = LibraryWith(&CardLibTable::GetDeviceSerialNo);
    const auto channel = library ? FindChannel(index) : nullptr;
    if (!channel) return Failure();
    if (!serialNumber) return Fail(ZAFO_ERR_PARAMETER);
    return CheckCardCode(library->GetDeviceSerialNo(channel->handle, serialNumber));
}

uint32_t HardPlayerGetLastCode() {
    return lastCardCode;
}

bool CheckCardCode(int32_t code) {
    lastCardCode = code;
    if (code != 0) return Fail(ZAFO_ERR_CARD_CALL);
    return true;
}

std::shared_ptr<CardChannel> TakeCardChannel(int32_t index) {
    Cards& cards = GetCards();
    const std::lock_guard lock(cards.mutex);
    if (index < 0) {
        for (const auto& channel : cards.channels) {
            if (channel->inUse.exchange(true)) continue;
            LogInfo("marlo get channel index[%d]", channel->index);
            return channel;
        }
        LogError("marlo get channel index failed, possibly no channel could be used");
        return Fail(ZAFO_ERR_BAD_CHANNEL);
    }

    auto channel = cards.Find(index);
    if (!channel) {
        LogError("marlo specified channel index[%d] invalid", index);
        return Fail(ZAFO_ERR_BAD_CHANNEL);
    }
    if (channel->inUse.exchange(true)) {
        LogDebug("Channel[%d] in Marlo is used!", index);
    } else {
        LogInfo("marlo get channel index[%d]", index);
    }
    return channel;
}

}  // namespace quorvex
