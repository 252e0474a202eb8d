/*
 * Maps the parts of a scene between wire and client layout: the header with its counts, the walls,
 * the windows with their sources, and the outputs. A window holds either one source or a list of
 * them, chosen by its mode byte, and both are built on ConvertSceneSource. The outputs depend on
 * the device's version.
 */
#include "module/config/matrix/SceneRecords.h"

#include "base/protocol/Versions.h"
#include "base/usercontrol/DeviceFacts.h"
#include "module/config/common/SkippedRecords.h"
#include "module/config/decoder/Resolution.h"
#include "module/config/matrix/MatrixRecords.h"

namespace quorvex {

void ConvertSceneWall(OnWire<2516> wire, ZAFO_DVR_SCENE_WALL& wall) {
    wire.At(0, wall.byField0);
    // The entries fill 4 to 1284, which is 32 records of 40 bytes, and the next record fills the
    // remaining 1232 bytes up to 2516.
    MapOrSkip(wire, 4, wall.struEntries, ConvertMatrixCfg501);
    MapOrSkip(wire, 1284, wall.struField1284, ConvertMatrixCfg411);
}

void ConvertSceneSource(OnWire<116> wire, ZAFO_DVR_SCENE_SOURCE& source) {
    wire.Address(0, source.struFirstAddress, Octets::Reversed);
    wire.At(24, source.wFirstPort);
    wire.At(26, source.byField146);
    // Each address takes 24 bytes with its port right behind it: 0 and 24 for the first, 32 and 56
    // for the second.
    wire.Address(32, source.struSecondAddress, Octets::Reversed);
    wire.At(56, source.wSecondPort);
    wire.At(58, source.byField298);
}

void ConvertSceneOneSource(OnWire<120> wire, ZAFO_DVR_SCENE_ONE_SOURCE& one) {
    wire.At(0, one.byField0);
    wire.At(4, one.struSource, ConvertSceneSource);
}

void ConvertSceneListedSource(OnWire<124> wire, ZAFO_DVR_SCENE_LISTED_SOURCE& entry) {
    wire.At(0, entry.byField0);
    wire.At(8, entry.struSource, ConvertSceneSource);
}

void ConvertSceneSourceList(OnWire<1992> wire, ZAFO_DVR_SCENE_SOURCE_LIST& list) {
    wire.At(0, list.wField0);
    wire.At(2, list.byField2);
    // The entries fill 4 to 1988, which is 1984 bytes or 16 entries of 124.
    wire.At(4, list.struEntries, ConvertSceneListedSource);
    wire.At(1988, list.byField5828);
}

void ConvertSceneWindow(OnWire<2000> wire, ZAFO_DVR_SCENE_WINDOW& window) {
    // Comes first because on a get the tests below need the mode that this line reads.
    wire.At(0, window.byMode);
    wire.At(1, window.byField1);
    // Both layouts start at 8: one source ends at 128, the list at 2000. With any other mode the
    // bytes from 8 on aren't mapped.
    if (window.byMode == ZAFO_SCENE_ONE_SOURCE) wire.At(8, window.uSources.struOne, ConvertSceneOneSource);
    if (window.byMode == ZAFO_SCENE_SOURCE_LIST) wire.At(8, window.uSources.struList, ConvertSceneSourceList);
}

void ConvertSceneOutput(OnWire<140> wire, ZAFO_DVR_SCENE_OUTPUT& output) {
    wire.At(0, output.byField0);
    wire.At(4, output.byOutput);
    wire.At(5, output.byField5);
    wire.At(16, output.byField16);
    wire.At(124, output.byField124);
    wire.At(132, output.wField132);
    // From this version on the resolution word passes unchanged; older devices use a short code in
    // its place.
    if (wire.Device().version >= kDeviceVersion41) return wire.At(12, output.dwResolution);
    // Reading keeps the low byte, so 0x0134 is looked up as 0x34, and an unknown code becomes 0.
    // Writing also needs the output's class, since the code for a resolution depends on it.
    wire.Translate<uint32_t>(
        12, output.dwResolution, [](uint32_t code) { return ConvertResolutionCode(code & 0xFF).value_or(0); },
        [&](uint32_t word) { return ResolutionCodeOf(word, ClassOfOutput(output.byOutput)); });
}

void ConvertSceneHeader(OnWire<56> wire, ZAFO_DVR_MATRIX_SCENE_CFG& scene) {
    constexpr uint32_t kSizeOn32Bits = 68;
    // The struct holds pointers, so its size differs between 32-bit and 64-bit builds. The 32-bit
    // size is replaced by this build's size, or the check on the next line would compare against
    // the wrong one.
    if (scene.dwSize == kSizeOn32Bits) scene.dwSize = sizeof scene;
    wire.SizeWord(scene);
    wire.At(4, scene.byField4);
    wire.At(36, scene.byWallCount);
    wire.At(37, scene.byField37);
    wire.At(40, scene.wWindowCount);
    wire.At(42, scene.wOutputCount);
    wire.At(44, scene.byField44);
}

}  // namespace quorvex
