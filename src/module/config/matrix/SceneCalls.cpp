/*
 * Reads and writes a whole scene: a header with three counts, then the walls, windows and outputs
 * packed one after another. SectionsOf fixes the order of the three arrays for both directions. A
 * read converts the header first, checks the counts against the reply and the caller's arrays, and
 * only then converts the items. Both calls run inside WithLargeBuffers because a scene can take
 * megabytes.
 */
#include "module/config/matrix/SceneCalls.h"

#include "base/error/LastError.h"
#include "module/config/matrix/ItemLists.h"
#include "module/config/matrix/MatrixRequests.h"
#include "module/config/matrix/SceneRecords.h"

namespace quorvex {
namespace {

constexpr uint32_t kSetScene = 0x111907;
constexpr DeviceCommand kGetScene{0x111908, {.replies = ReplySize::Large}};
constexpr size_t kLongestScene = 2097152;
constexpr const char* kLogName = "ZAFO_DVR_MatrixGetSceneCfg";

// One kind of record, and the caller's array of it.
struct Section {
    Converter record;
    void* items;
    size_t count;

    // Room is counted in client records and WireSize in wire records; mixing them up would
    // misplace the next section.
    MutableBytes Room() const { return MutableBytesAt(items, count * record.ClientSize()); }
    size_t WireSize() const { return count * record.WireSize(); }
};

// The order here is the order on the wire. With 2 walls, 3 windows and 1 output the sections take
// 5032 + 6000 + 140 = 11172 bytes after the header.
std::vector<Section> SectionsOf(const ZAFO_DVR_MATRIX_SCENE_CFG& scene) {
    return {{ConvertSceneWall, scene.pWalls, scene.byWallCount},
            {ConvertSceneWindow, scene.pWindows, scene.wWindowCount},
            {ConvertSceneOutput, scene.pOutputs, scene.wOutputCount}};
}

bool DeliverScene(Bytes reply, const DeviceFacts& device, ZAFO_DVR_MATRIX_SCENE_CFG& scene) {
    ZAFO_DVR_MATRIX_SCENE_CFG found;
    if (!FromWire(ConvertSceneHeader, reply, found)) return Failure();
    // The wire header carries no pointers, so the caller's arrays are carried over by hand;
    // without this the copy back into the scene would lose them.
    found.pWalls = scene.pWalls;
    found.pWindows = scene.pWindows;
    found.pOutputs = scene.pOutputs;
    Bytes rest = reply.subspan(kMap<ConvertSceneHeader>.WireSize());

    // Same arrays, two sets of counts: these are the caller's capacities, the next are what the
    // device sent.
    const std::vector<Section> given = SectionsOf(scene);
    const std::vector<Section> sections = SectionsOf(found);
    size_t needed = 0;
    bool fits = true;
    for (size_t i = 0; i < sections.size(); ++i) {
        needed += sections[i].WireSize();
        // A null array counts as room for 0 items, so it passes only when the device has none of
        // that kind.
        fits = fits && sections[i].count <= (given[i].items ? given[i].count : 0);
    }
    // Checked before anything is copied back, so a reply that is too short for its own counts
    // leaves the caller's scene as it was.
    if (needed > rest.size()) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    // Copied before the room check, so the caller learns the counts it needs. With room for 10
    // windows and 12 found, wWindowCount becomes 12, the call fails and no items are written.
    scene = found;
    if (!fits) return Fail(ZAFO_ERR_BUFFER_TOO_SMALL);

    for (const Section& section : sections) {
        // The device's facts go along because the output record is converted differently for older
        // versions.
        if (!section.record.ListFromWire(rest, section.count, section.Room(), device)) return Failure();
        rest = rest.subspan(section.WireSize());
    }
    return true;
}

}  // namespace

bool ReadScene(const Device& device, uint32_t number, ZAFO_DVR_MATRIX_SCENE_CFG& scene) {
    return WithLargeBuffers(kLogName, [&] {
        DeviceRequest request(device, kGetScene, kWait60s);
        const auto reply = request.Word(number).ReadUpTo(kLongestScene);
        return reply && DeliverScene(*reply, request.Facts(), scene);
    });
}

bool WriteScene(const Device& device, uint32_t number, const ZAFO_DVR_MATRIX_SCENE_CFG& scene) {
    return WithLargeBuffers(kLogName, [&] {
        DeviceRequest request(device, kSetScene, kWait60s);
        request.Word(number).Record(ConvertSceneHeader, &scene);
        // The items must follow the header in the same order that DeliverScene reads them.
        for (const Section& section : SectionsOf(scene)) {
            request.Records(section.record, section.Room(), section.count);
        }
        return request.Send();
    });
}

}  // namespace quorvex
