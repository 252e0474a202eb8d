/*
 * Maps the resources of a matrix system, such as cameras, monitors, trunks, users and groups,
 * between wire and client layout. Two private helpers handle what a plain field mapping can't: a
 * time that may be unset, and a block of bytes whose layout depends on a form byte. User names and
 * passwords go through Scrambled, never through a plain At.
 */
#include "module/config/matrix/ResourceRecords.h"

#include <algorithm>

namespace quorvex {
namespace {

// A time that was never set reads as zeros, and must go back as 0.
void MapOptionalTime(WireMap wire, size_t offset, ZAFO_DVR_TIME_WORDS& time) {
    // All bytes of the struct are tested, so a time with a single non-zero part counts as set. On
    // a get the result is ignored, because the client time is only then being filled in.
    const bool isZero = std::ranges::all_of(BytesOf(time), [](uint8_t byte) { return byte == 0; });
    if (wire.IsGet() || !isZero) wire.Seconds(offset, time, WireMap::Zone::Local);
}

// Both forms use the same wire bytes from 48 on, so the form byte decides which one is mapped.
// With another value nothing is mapped and no error is raised.
void MapMatrixForm(WireMap wire, uint8_t form, ZAFO_DVR_MATRIX_FORM& forms) {
    if (form == ZAFO_MATRIX_FORM_PLAIN) {
        wire.At(48, forms.struPlain.byField0);
        wire.At(52, forms.struPlain.dwField4);
        wire.At(56, forms.struPlain.byField8);
        wire.At(60, forms.struPlain.dwField12);
    } else if (form == ZAFO_MATRIX_FORM_NETWORK) {
        wire.Address(48, forms.struNetwork.struAddress, Octets::Reversed);
        wire.At(72, forms.struNetwork.wField144);
        wire.At(74, forms.struNetwork.byField146);
    }
}

}  // namespace

void ConvertTrunkInfo(OnWire<72> wire, ZAFO_DVR_MATRIX_TRUNK& trunk) {
    // The size word is checked on a get only; a set accepts whatever the caller left there.
    wire.SizeWord(trunk, {.onGet = ZAFO_ERR_PARAMETER, .onSet = HeadRule::kUnchecked});
    wire.At(4, trunk.dwField4);
    wire.At(8, trunk.byField8);
    wire.At(40, trunk.dwField40);
    wire.At(44, trunk.dwField44);
    wire.At(48, trunk.byField48);
    wire.At(52, trunk.wField52);
    wire.At(54, trunk.byField54);
}

void ConvertCameraInfo(OnWire<108> wire, ZAFO_DVR_MATRIX_CAMERA& camera) {
    // The size is carried as an ordinary field, so a wrong value isn't rejected here.
    // ConvertMonitorInfo does the same.
    wire.At(0, camera.dwSize);
    wire.At(4, camera.byField4);
    wire.At(36, camera.dwField36);
    wire.At(40, camera.dwField40);
    wire.At(44, camera.byField44);
    // The time takes 4 wire bytes, 52 to 56. In the monitor record it sits at 48, four bytes
    // earlier, so the two layouts aren't interchangeable.
    MapOptionalTime(wire, 52, camera.struTime);
    wire.At(56, camera.byField76);
    wire.At(88, camera.byField108);
}

void ConvertMonitorInfo(OnWire<104> wire, ZAFO_DVR_MATRIX_MONITOR& monitor) {
    wire.At(0, monitor.dwSize);
    wire.At(4, monitor.byField4);
    wire.At(36, monitor.dwField36);
    wire.At(40, monitor.dwField40);
    wire.At(44, monitor.byField44);
    MapOptionalTime(wire, 48, monitor.struTime);
    wire.At(52, monitor.byField72);
    wire.At(84, monitor.byField104);
}

void ConvertMatrixInfo(OnWire<256> wire, ZAFO_DVR_MATRIX_INFO& matrix) {
    wire.SizeWord(matrix);
    wire.At(4, matrix.dwField4);
    wire.At(8, matrix.byField8);
    // Must come before MapMatrixForm: on a get the form byte is known only once this line has read
    // it.
    wire.At(40, matrix.byForm);
    wire.At(41, matrix.byField41);
    MapMatrixForm(wire, matrix.byForm, matrix.uForm);
    wire.At(144, matrix.dwField264);
    wire.At(148, matrix.dwField268);
    // The name has 32 bytes, 152 to 184, and the password 16, 184 to 200. ConvertMatrixUserInfo
    // uses the same lengths from 4.
    wire.Scrambled(152, matrix.sUserName);
    wire.Scrambled(184, matrix.sPassword);
    MapOptionalTime(wire, 200, matrix.struTime);
    wire.At(204, matrix.byField344);
    wire.At(236, matrix.byField376);
}

void ConvertUartParam(OnWire<68> wire, ZAFO_DVR_MATRIX_UART& uart) {
    wire.SizeWord(uart);
    wire.At(4, uart.byField4);
    wire.At(36, uart.wField36);
    wire.At(38, uart.byField38);
    wire.At(46, uart.byField46);
}

void ConvertMatrixUserInfo(OnWire<72> wire, ZAFO_DVR_MATRIX_USER& user) {
    wire.SizeWord(user);
    wire.Scrambled(4, user.sUserName);
    wire.Scrambled(36, user.sPassword);
    wire.At(52, user.byField52);
    wire.At(54, user.byField54);
}

void ConvertResourceInfo(OnWire<2108> wire, ZAFO_DVR_MATRIX_RESOURCE& resource) {
    wire.SizeWord(resource);
    wire.At(4, resource.byField4);
    wire.At(36, resource.byField36);
    wire.At(38, resource.wField38);
    // From 40 to 2088 there are 2048 bytes, room for 512 words.
    wire.At(40, resource.dwField40);
    wire.At(2088, resource.byField2088);
}

void ConvertUserGroupInfo(OnWire<1080> wire, ZAFO_DVR_MATRIX_USER_GROUP& group) {
    wire.SizeWord(group);
    wire.At(4, group.byField4);
    // From 36 to 546 and from 546 to 1056 there are 510 bytes each, room for 255 two-byte values.
    wire.At(36, group.wField36);
    wire.At(546, group.wField546);
    // The flags are packed into one 32-bit mask, so they take only 4 wire bytes, 1056 to 1060, and
    // the client offsets differ from the wire offsets after this point.
    wire.Mask32(1056, group.byFlag1056);
    wire.At(1060, group.byField1088);
}

}  // namespace quorvex
