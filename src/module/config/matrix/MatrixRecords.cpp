/*
 * Describes the matrix configuration records and ties them to the command codes that get and set
 * them. The converters map each record between wire and client layout, and the same function
 * serves both directions. The rows of kRows join a client command, its device code and a
 * converter, and kMatrixTable hands these rows and the remote controls to the rest of the program.
 * A new setting needs a converter and a row that names it.
 */
#include "module/config/matrix/MatrixRecords.h"

#include "module/config/network/NetworkRecords.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {

// Also nested in the scene wall record, where it fills the last 1232 bytes, so a change to this
// layout changes scenes too.
void ConvertMatrixCfg411(OnWire<1232> wire, ZAFO_DVR_CFG1140& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(12, cfg.dwField12);
    wire.At(16, cfg.byField16);
}

// Also the array element in ConvertMatrixCfg502 and in the scene wall. Both leave 1280 bytes for
// the array, which is 32 entries of 40 bytes.
void ConvertMatrixCfg501(OnWire<40> wire, ZAFO_DVR_CFG1202& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.wField8);
    wire.At(20, cfg.byField20);
}

void ConvertRemoteCtrl1320(OnWire<24> wire, ZAFO_DVR_CONTROL1320& control) {
    // A wrong size word is reported as a parameter error on a get and on a set alike.
    wire.SizeWord(control, kParameterErrorBothWays);
    wire.At(4, control.byField4);
    wire.At(5, control.byField5);
    wire.At(6, control.byField6);
}

namespace {

void ConvertMatrixCfg405(OnWire<1052> wire, ZAFO_DVR_MATRIX_NET_CFG& cfg) {
    wire.SizeWord(cfg);
    // The nested records have size words of their own. They are filled in here, before the nested
    // converter runs, so the caller has to set only the outer one.
    for (ZAFO_DVR_NET_CFG& network : cfg.struNetwork) {
        network.dwSize = sizeof network;
    }
    wire.At(4, cfg.struNetwork, ConvertCfg1000);
    wire.At(988, cfg.byField3916);
}

// Gives the mask a wire record of 20 bytes, so that neighbours in an array lie 20 bytes apart even
// though the mask itself is shorter.
void ConvertPaddedMask(OnWire<20> wire, ZAFO_DVR_BIT_MASK96& mask) {
    wire.At(0, mask);
}

// The mask starts the group and the next field begins at 20, the same spacing that
// ConvertPaddedMask gives a mask.
void ConvertMaskGroup(OnWire<276> wire, ZAFO_DVR_CFG1130_GROUP& group) {
    wire.At(0, group.struMask);
    wire.At(20, group.byField100);
    wire.At(244, group.byField324);
}

void ConvertMatrixCfg406(OnWire<924> wire, ZAFO_DVR_CFG1130& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.dwField12);
    // The two groups take 276 bytes each: 16 to 292 and 296 to 572, with a separate field between
    // them at 292.
    wire.At(16, cfg.struField16, ConvertMaskGroup);
    wire.At(292, cfg.byField372);
    wire.At(296, cfg.struField376, ConvertMaskGroup);
    // From 572 to 892 there are 320 bytes, room for 16 padded masks of 20 bytes.
    wire.At(572, cfg.struField732, ConvertPaddedMask);
    wire.At(892, cfg.byField2332);
}

void ConvertMatrixCfg418(OnWire<28> wire, ZAFO_DVR_CFG1511& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertMatrixCfg502(OnWire<1308> wire, ZAFO_DVR_CFG1503& cfg) {
    wire.ClientSize(cfg);
    // A set ends after the client size; the fields below are mapped on a get only. This agrees
    // with the record's row in kRows, which has no set command.
    if (wire.IsSet()) return;
    wire.WireLength();
    wire.At(4, cfg.struEntry, ConvertMatrixCfg501);
    wire.At(1284, cfg.byField1284);
}

void ConvertMatrixCfg507(OnWire<36> wire, ZAFO_DVR_CFG1501& cfg) {
    wire.At(0, cfg.byField0);
}

void ConvertMatrixCfg550(OnWire<36> wire, ZAFO_DVR_CFG1300& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.wField4);
    wire.At(6, cfg.wField6);
    wire.At(8, cfg.byField8);
    wire.At(12, cfg.wField12);
    wire.At(14, cfg.wField14);
    wire.At(16, cfg.byField16);
}

void ConvertMatrixCfg552(OnWire<36> wire, ZAFO_DVR_CFG1304& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertMatrixCfg553(OnWire<44> wire, ZAFO_DVR_CFG1306& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
}

void ConvertMatrixCfg554(OnWire<56> wire, ZAFO_DVR_CFG1322& cfg) {
    wire.SizeWord(cfg, kParameterErrorBothWays);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.dwField12);
    // The address takes the 24 bytes from 16 to 40. Its octets are in network order here, while
    // the scene and resource records use the reversed order, so the argument can't be copied
    // between them.
    wire.Address(16, cfg.struAddress, Octets::Network);
    wire.At(40, cfg.wField160);
}

void ConvertMatrixCfg1151(OnWire<132> wire, ZAFO_DVR_CFG1151& cfg) {
    // Here a wrong size word is a version error, not the parameter error that ConvertMatrixCfg554
    // reports.
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
    wire.Address(8, cfg.struAddress, Octets::Network);
    wire.At(32, cfg.wField152);
    wire.At(34, cfg.wField154);
    wire.At(36, cfg.byField156);
    wire.At(68, cfg.byField188);
}

void ConvertMatrixList1713(OnWire<332> wire, ZAFO_DVR_CFG1713& item) {
    wire.SizeWord(item, kVersionErrorBothWays);
    wire.At(4, item.dwField4);
    wire.At(8, item.wField8);
    wire.At(10, item.byField10);
    wire.At(12, item.byField12);
}

// Shared by two read commands, ZAFO_CFG_GET_1714 and ZAFO_CFG_GET_1715, so a change to it affects
// both.
void ConvertMatrixCfg1714(OnWire<72> wire, ZAFO_DVR_CFG1714& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.dwField4);
}

void ConvertMatrixList1716(OnWire<80> wire, ZAFO_DVR_CFG1716& item) {
    wire.SizeWord(item, kVersionErrorBothWays);
    wire.At(4, item.dwField4);
}

// For gets that take a list of conditions, one word each, and return a record for each. Both fits
// are AtLeast, so a buffer larger than needed is accepted. The rows for 1713 and 1716 use it.
constexpr BatchForm kByNumber{
    .condition = kMap<ConvertWord>, .conditionFit = Fit::AtLeast, .recordFit = Fit::AtLeast};

// Each row pairs the client's command with the device's code. A side that is left out has no
// command: 1202 can only be written, 1503 only read. The device codes must be written out, since a
// set code isn't always its get code plus one: 1322 is read with 0x210013 and written with
// 0x210012. Channel::Sent marks the rows whose request carries the channel, and Pace the commands
// that get more time.
constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_MATRIX_NETWORK, 0x1111E0},
     .set = {ZAFO_CFG_SET_MATRIX_NETWORK, 0x1111E1},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixCfg405>},
    {.get = {ZAFO_CFG_GET_1130, 0x1111E2},
     .set = {ZAFO_CFG_SET_1131, 0x1111E3},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixCfg406>},
    {.get = {ZAFO_CFG_GET_1140, 0x111205, Pace::Slower},
     .set = {ZAFO_CFG_SET_1141, 0x111206, Pace::Slower},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixCfg411>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1151, 0x40570},
     .set = {ZAFO_CFG_SET_1152, 0x40571},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixCfg1151>,
     .channel = Channel::Sent},
    {.set = {ZAFO_CFG_SET_1202, 0x111313},
     .form = Form::Writing,
     .record = kMap<ConvertMatrixCfg501>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1300, 0x20010},
     .set = {ZAFO_CFG_SET_1301, 0x20011},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixCfg550>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1302, 0x210015},
     .set = {ZAFO_CFG_SET_1303, 0x210016},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertWord>},
    {.get = {ZAFO_CFG_GET_1304, 0x210017},
     .set = {ZAFO_CFG_SET_1305, 0x210018},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixCfg552>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1306, 0x210019},
     .set = {ZAFO_CFG_SET_1307, 0x210020},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixCfg553>},
    {.get = {ZAFO_CFG_GET_1322, 0x210013},
     .set = {ZAFO_CFG_SET_1321, 0x210012},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixCfg554>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1501, 0x111900},
     .set = {ZAFO_CFG_SET_1502, 0x111901},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixCfg507>},
    {.get = {ZAFO_CFG_GET_1503, 0x111902},
     .form = Form::Reading,
     .record = kMap<ConvertMatrixCfg502>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1511, 0x111920},
     .set = {ZAFO_CFG_SET_1512, 0x111921},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertMatrixCfg418>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1713, 0x111529, Pace::Slow},
     .form = Form::Reading,
     .record = kMap<ConvertMatrixList1713>,
     .batch = kByNumber},
    {.get = {ZAFO_CFG_GET_1714, 0x11152B},
     .form = Form::Reading,
     .record = kMap<ConvertMatrixCfg1714>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1715, 0x11152C},
     .form = Form::Reading,
     .record = kMap<ConvertMatrixCfg1714>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_1716, 0x11152E},
     .form = Form::Reading,
     .record = kMap<ConvertMatrixList1716>,
     .batch = kByNumber},
};

// Controls are one-way commands with a record, so a row has a single code in place of a get and
// set pair.
constexpr RemoteControlRow kControls[] = {
    {.code = {ZAFO_CONTROL_1320, 0x210021}, .record = kMap<ConvertRemoteCtrl1320>},
};

}  // namespace

// A constexpr variable at namespace scope is private to its source file by default; extern makes
// it visible to others.
extern constexpr ConfigTable kMatrixTable{.rows = kRows, .controls = kControls};

}  // namespace quorvex
