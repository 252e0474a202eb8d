// VideoPlatformAbility, from the binary record of a chassis and its boards.
#include <algorithm>

#include "module/ability/AbilityLog.h"
#include "module/ability/handlers/Handlers.h"

namespace quorvex {
namespace {

using Platform = ZAFO_DVR_VIDEO_PLATFORM_ABILITY;
using Board = ZAFO_DVR_SUBSYSTEM_ABILITY;

// Root of the whole-platform answer and of the answers for a single board.
constexpr char kRoot[] = "VideoPlatformAbility";

// A feature without support leaves no element, so a reader can tell support by presence alone.
void AddFeature(XmlCursor parent, const char* name, uint8_t supported) {
    if (supported) parent.AddChildElem(name).AddElem("enabled", "true");
}

// Only modes 0 and 1 have a word. For bigScreenMode, 0 gives "client", 1 gives "device", and 2
// adds no element.
void AddMode(XmlCursor parent, const char* name, uint8_t mode, const char* whenZero, const char* whenOne) {
    if (mode <= 1) parent.AddChildElem(name).SetAttrib("opt", mode == 0 ? whenZero : whenOne);
}

// As in all these answers, "max" is one past the last.
void AddNumbering(XmlCursor parent, const char* name, uint32_t first, uint32_t count) {
    // A first number of 1 and a count of 4 give 1 and 5, and a count of 0 makes both ends equal.
    // The sum is taken in 32 bits, so 250 and 10 give 260 even if both come from byte fields.
    AddMinMaxElem(parent, name, first, first + count);
}

void AddBoardCounts(XmlCursor root, const Platform& platform) {
    AddNumberElem(root, "codeSubSystemNum", platform.byCodeSubSystemCount);
    AddNumberElem(root, "decodeSubSystemNum", platform.byDecodeSubSystemCount);
    AddNumberElem(root, "inputSubSystemNum", platform.byInputSubSystemCount);
    AddNumberElem(root, "outputSubSystemNum", platform.byOutputSubSystemCount);
    AddNumberElem(root, "codeSpitterSubSystemNum", platform.byCodeSplitterSubSystemCount);
    AddNumberElem(root, "alarmHostSubSystemNum", platform.byAlarmHostSubSystemCount);
    AddNumberElem(root, "vcaSubSystemNum", platform.byVcaSubSystemCount);
    AddNumberElem(root, "cascadeSubSystemNum", platform.byCascadeSubSystemCount);
    AddNumberElem(root, "cascadeDecoderSubSystemNum", platform.byCascadeDecoderSubSystemCount);
}

// Callers look for everything after the counts in here, whether or not it concerns big screens.
void AddBigScreenAccess(XmlCursor root, const Platform& platform) {
    const XmlCursor access = root.AddChildElem("BigScreenAccess");
    access.AddChildElem("bigScreenNo").SetAttrib("max", std::to_string(platform.byBigScreenCount));
    AddNumberElem(access, "bigScreenScreenNum", platform.byScreensPerBigScreen);
    AddNumberElem(access, "bigScreenLayerNum", platform.byLayersPerBigScreen);
    AddMode(access, "bigScreenMode", platform.byBigScreenMode, "client", "device");
    AddNumbering(access, "sceneNo", 0, platform.bySceneCount);
    // RS232 and RS485 ports share one first number but have counts of their own. A first port of 1
    // with two RS232 and four RS485 ports gives 1 to 3 and 1 to 5.
    AddNumbering(access, "RS232PortNo", platform.byFirstSerialPort, platform.byRs232PortCount);
    AddNumbering(access, "RS485PortNo", platform.byFirstSerialPort, platform.byRs485PortCount);
    AddFeature(access, "NAT", platform.bySupportsNat);
    AddFeature(access, "Preview", platform.bySupportsPreview);
    AddFeature(access, "NetStorage", platform.bySupportsNetStorage);
    AddMode(access, "vcaChanMode", platform.byVcaChannelMode, "useDecodeChan", "useDisplayChan");
    AddMinMaxElem(access.AddChildElem("BaseMap"), "baseMapNo", 1, platform.byBaseMapCount);
}

// Builds a new document from the record alone, with no template and no merge. The board counts
// become direct children of the root, and the rest goes into BigScreenAccess.
AbilityAnswer ProcessVideoPlatformAbility(const Platform& platform, size_t outputSize) {
    AbilityLog(LogLevel::Info, "VideoPlatform--the ability is struct format");
    CXmlWrapper document;
    const XmlCursor root = document.AddRootElem(kRoot, "2.0");
    AddBoardCounts(root, platform);
    AddBigScreenAccess(root, platform);
    return GetDoc(root, outputSize);
}

// Each Describe function reads its own member of uDetails, so it suits only the board types whose
// row in kBoardKinds names it. ProcessSubSystem picks the board by that row's type before it calls
// the function. Input and output boards share this one.
void DescribeTrunk(XmlCursor entry, const Board& board) {
    AddNumberElem(entry, "trunkBandwidth", board.uDetails.struTrunk.wBandwidth);
    AddNumberElem(entry, "opticalFiberNum", board.uDetails.struTrunk.byFiberCount);
}

void DescribeCodeSplitter(XmlCursor entry, const Board& board) {
    AddNumberElem(entry, "RS485Num", board.uDetails.struCodeSplitter.byRs485PortCount);
    AddNumberElem(entry, "RS485SlotNum", board.uDetails.struCodeSplitter.byRs485SlotCount);
}

void DescribeAlarmHost(XmlCursor entry, const Board& board) {
    AddNumberElem(entry, "alarmInNum", board.uDetails.struAlarmHost.wAlarmInCount);
    AddNumberElem(entry, "alarmOutNum", board.uDetails.struAlarmHost.wAlarmOutCount);
    AddFeature(entry, "alarmContact", board.uDetails.struAlarmHost.bySupportsAlarmContact);
}

void DescribeCascade(XmlCursor entry, const Board& board) {
    const auto& cascade = board.uDetails.struCascade;
    // The record's count is capped at the length of the array, so the loop cannot read past its
    // end. If the array held 4 bandwidths and the count said 6, 4 fibers would be written.
    const size_t count = std::min<size_t>(cascade.byFiberCount, std::size(cascade.wFiberBandwidths));
    for (size_t i = 0; i < count; ++i) {
        const XmlCursor fiber = entry.AddChildElem("OpticalFiber");
        // The ids start at 1 and the array at 0, so the fiber with id 1 has the bandwidth at index
        // 0.
        fiber.AddElem("id", std::to_string(i + 1));
        fiber.AddElem("trunkBandwidth", std::to_string(cascade.wFiberBandwidths[i]));
    }
}

// One row of the table behind the answers for a single board. The type selects a board in the
// record, requestElement is looked up in the request, and the remaining element names go into the
// answer. Request and answer names are kept apart because they can differ in case: a request for
// cascadeSubSystemEntry is answered with CascadeSubSystemEntry.
struct BoardKind {
    ZAFO_SUBSYSTEM_TYPE type;
    // Used only in the log line.
    const char* logName;
    const char* requestElement;
    const char* answerElement;
    const char* slotElement;
    const char* channelsElement;  // null for boards without channels
    // Every row needs a function, since ProcessSubSystem calls it without a test, unlike
    // channelsElement, which may be null.
    void (*describe)(XmlCursor entry, const Board& board);
};

// A request that names several kinds gets the first of these.
constexpr BoardKind kBoardKinds[] = {
    {ZAFO_SUBSYSTEM_INPUT, "input", "InputSubSystemEntry", "InputSubSystemEntry", "inputSubSystemSlotNo",
     "inputSubSystemChanNo", DescribeTrunk},
    {ZAFO_SUBSYSTEM_OUTPUT, "output", "OutputSubSystemEntry", "OutputSubSystemEntry", "outputSubSystemSlotNo",
     "outputSubSystemChanNo", DescribeTrunk},
    {ZAFO_SUBSYSTEM_CODE_SPLITTER, "code spitter", "CodeSpitterSubSystemEntry", "CodeSpitterSubSystemEntry",
     "codeSpitterSubSystemSlotNo", nullptr, DescribeCodeSplitter},
    {ZAFO_SUBSYSTEM_ALARM_HOST, "alarmhost", "AlarmHostSubSystemEntry", "AlarmHostSubSystemEntry",
     "alarmHostSubSystemSlotNo", nullptr, DescribeAlarmHost},
    {ZAFO_SUBSYSTEM_CASCADE, "cascade", "cascadeSubSystemEntry", "CascadeSubSystemEntry",
     "cascadeSubSystemSlotNo", "cascadeSubSystemChanNo", DescribeCascade},
};

// The first board of the kind stands for all of them.
AbilityAnswer ProcessSubSystem(const BoardKind& kind, const ABILITY_PARSE_REQUEST& request) {
    // Relies on a platformRecord that is not null, which ProcessVideoPlatformRequest checks before
    // it gets here.
    const auto& boards = request.platformRecord->struSubSystems;
    const Board* board = std::ranges::find(boards, kind.type, &Board::byType);
    // A chassis without such a board gets the device's own result and no document.
    if (board == std::end(boards)) return {request.deviceResult};

    AbilityLog(LogLevel::Info, "VideoPlatform %s sub system--the ability is struct format", kind.logName);
    CXmlWrapper document;
    const XmlCursor root = document.AddRootElem(kRoot, "2.0");
    // The slot number belongs directly under the root, beside the board's entry, while channels
    // and details go inside the entry.
    AddNumberElem(root, kind.slotElement, board->bySlotNumber);
    const XmlCursor entry = root.AddChildElem(kind.answerElement);
    if (kind.channelsElement)
        AddNumbering(entry, kind.channelsElement, board->byFirstChannel, board->byChannelCount);
    kind.describe(entry, *board);
    return GetDoc(root, request.outputSize);
}

}  // namespace

// Works from the narrow case to the broad one: first the requests that cannot be answered, then a
// single kind of board, then the whole platform. The null test must come first, because both later
// paths read the record.
AbilityAnswer ProcessVideoPlatformRequest(XmlCursor requestRoot, const ABILITY_PARSE_REQUEST& request) {
    // No template describes a platform, and its record has no details of these two kinds of board.
    if (!request.platformRecord || requestRoot.FindChildElem("DecodeSubSystemEntry") ||
        requestRoot.FindChildElem("CodeSubSystemEntry")) {
        return {ZAFO_ERR_UNSUPPORTED};
    }
    for (const BoardKind& kind : kBoardKinds) {
        if (requestRoot.FindChildElem(kind.requestElement)) return ProcessSubSystem(kind, request);
    }
    // A request that names no known kind of board ends here, so an unknown child of the root is
    // ignored and not refused.
    return ProcessVideoPlatformAbility(*request.platformRecord, request.outputSize);
}

}  // namespace quorvex
