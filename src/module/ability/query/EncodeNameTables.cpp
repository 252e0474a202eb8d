#include "module/ability/query/EncodeNameTables.h"

#include "jorm/bytes/Bytes.h"

namespace quorvex {
namespace {

struct NamedValue {
    uint32_t value;
    const char* name;
};

// clang-format off
constexpr NamedValue kStreamTypes[] = {{0, "Main Stream"}, {1, "Sub Stream"}, {2, "Event"}, {3, "Third Stream"}};

constexpr NamedValue kResolutions[] = {
    {0, "DCIF"}, {1, "CIF"}, {2, "QCIF"}, {3, "4CIF"}, {4, "2CIF"}, {6, "QVGA"}, {13, "576*576"},
    {16, "VGA"}, {17, "UXGA"}, {18, "SVGA"}, {19, "HD720p"}, {20, "XVGA"}, {21, "HD900p"}, {22, "SXGAp"},
    {23, "1536*1536"}, {24, "1920*1920"}, {27, "1920*1080"}, {28, "2560*1920"}, {29, "1600*304"},
    {30, "2048*1536"}, {31, "2448*2048"}, {32, "2448*1200"}, {33, "2448*800"}, {34, "XGA"}, {35, "SXGA"},
    {36, "WD1"}, {37, "1080i"}, {38, "WXGA+"}, {39, "HD_F"}, {40, "HD_H"}, {41, "HD_Q"}, {42, "2336*1744"},
    {43, "1920*1456"}, {44, "2592*2048"}, {45, "3296*2472"}, {46, "1376*768"}, {47, "1366*768"},
    {48, "1360*768"}, {49, "WSXGA+"}};

constexpr NamedValue kResolutionsEx[] = {
    {0, "CIF"}, {1, "QCIF"}, {2, "D1"}, {3, "UXGA(1600x1200)"}, {4, "SVGA(800x600)"},
    {5, "HD720p(1280x720)"}, {6, "VGA"}, {7, "XVGA"}, {8, "HD900p"}, {9, "HD1080(1920*1080)"},
    {10, "2560*1920"}, {11, "1600*304"}, {12, "2048*1536"}, {13, "2448*2048"}, {14, "2448*1200"},
    {15, "2448*800"}, {16, "XGA(1024*768)"}, {17, "SXGA(1280*1024)"}, {18, "WD1"}, {19, "1080i"},
    {20, "576*576"}, {21, "1536*1536"}, {22, "1920*1920"}};

constexpr NamedValue kFrameRates[] = {
    {0, "25/30"}, {1, "1/16"}, {2, "1/8"}, {3, "1/4"}, {4, "1/2"}, {5, "1"}, {6, "2"}, {7, "4"}, {8, "6"},
    {9, "8"}, {10, "10"}, {11, "12"}, {12, "16"}, {13, "20"}, {14, "15"}, {15, "18"}, {16, "22"},
    {17, "25"}, {18, "30"}, {19, "35"}, {20, "40"}, {21, "45"}, {22, "50"}, {23, "55"}, {24, "60"}};

constexpr NamedValue kBitRateTypes[] = {{0, "VBR"}, {1, "CBR"}};

constexpr NamedValue kBitRates[] = {
    {2, "32K"}, {3, "48K"}, {4, "64K"}, {5, "80K"}, {6, "96K"}, {7, "128K"}, {8, "160K"}, {9, "192K"},
    {10, "224K"}, {11, "256K"}, {12, "320K"}, {13, "384K"}, {14, "448K"}, {15, "512K"}, {16, "640K"},
    {17, "768K"}, {18, "896K"}, {19, "1024K"}, {20, "1280K"}, {21, "1536K"}, {22, "1792K"}, {23, "2048K"},
    {24, "3072K"}, {25, "4096K"}, {26, "8192K"}, {27, "16384K"}, {ZAFO_BIT_RATE_FREE_INPUT, "SelfDef"}};
// clang-format on

void AddTable(ZAFO_DVR_COMPRESSION_ABILITY& ability, ZAFO_NAME_TABLE_TYPE type,
              std::span<const NamedValue> choices) {
    ZAFO_DVR_ABILITY_NAME_TABLE& table = ability.struTables[ability.dwTableCount++];
    table.dwType = type;
    for (const NamedValue& choice : choices) {
        ZAFO_DVR_ABILITY_NAME_ENTRY& entry = table.struEntries[table.dwEntryCount++];
        entry.dwValue = choice.value;
        SetTerminatedText(entry.sName, choice.name);
    }
}

}  // namespace

void BuildEncodeAbilityNameTables(ZAFO_DVR_COMPRESSION_ABILITY& ability) {
    ability.dwSize = sizeof ability;
    AddTable(ability, ZAFO_NAME_TABLE_STREAMS, kStreamTypes);
    AddTable(ability, ZAFO_NAME_TABLE_MAIN_RESOLUTIONS, kResolutions);
    AddTable(ability, ZAFO_NAME_TABLE_SUB_RESOLUTIONS, kResolutions);
    AddTable(ability, ZAFO_NAME_TABLE_EVENT_RESOLUTIONS, kResolutions);
    AddTable(ability, ZAFO_NAME_TABLE_FRAME_RATES, kFrameRates);
    AddTable(ability, ZAFO_NAME_TABLE_BIT_RATE_TYPES, kBitRateTypes);
    AddTable(ability, ZAFO_NAME_TABLE_BIT_RATES, kBitRates);
    AddTable(ability, ZAFO_NAME_TABLE_THIRD_RESOLUTIONS, kResolutions);
}

void BuildEncodeAbilityNameTable1(ZAFO_DVR_COMPRESSION_ABILITY& ability) {
    AddTable(ability, ZAFO_NAME_TABLE_MAIN_RESOLUTIONS, kResolutionsEx);
}

}  // namespace quorvex
