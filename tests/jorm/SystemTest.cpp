/*
 * Checks the process-wide calls: the runtime's start and stop, the debug printer, UUIDs, and the
 * figures and network adapters of the machine it runs on. The first two tests put a recording
 * callback in a global hook and must take it out again with nullptr. The machine tests can't know
 * exact values, so they compare figures with one another or with wide bounds.
 */
#include "jorm/System.h"

#include "jorm/Adapters.h"
#include "jorm/Debug.h"
#include "jorm/Loopback.h"
#include "jorm/MessageQueue.h"

namespace quorvex::test {
namespace {

TEST(Runtime, OnlyTheLastFinishStopsTheLogAndEmptiesTheQueues) {
    static std::vector<uint32_t> switched;
    switched.clear();
    SetLogOutputSwitch([](uint32_t flags, const char*) { switched.push_back(flags); });
    JORM_Fini();  // unmatched, and so ignored
    ASSERT_TRUE(JORM_Init() && JORM_InitEx());
    const JORM_HANDLE queue = JORM_MsgQ_Create();
    JORM_SetLogOutput(kLogToFile, "logs");
    // Two starts are open, so this call leaves the queue working; only the second one makes Send
    // fail.
    JORM_Fini();
    EXPECT_TRUE(JORM_MsgQ_Send(queue, {}));
    JORM_Fini();
    EXPECT_FALSE(JORM_MsgQ_Send(queue, {}));
    // The 0 comes from the last JORM_Fini; the unmatched one and the first matched one add no
    // entry.
    EXPECT_EQ(switched, std::vector({kLogToFile, 0u}));
    SetLogOutputSwitch(nullptr);
}

TEST(DebugPrint, CutsALongLineAndKeepsTheSystemError) {
    static std::string written;
    SetDebugSink([](const char* text) {
        written += text;
        // Spoils the last error from inside the sink, so the 5 read afterwards shows that
        // JORM_DebugPrint puts the caller's value back.
        JORM_SetLastError(1);
    });
    JORM_SetLastError(5);
    JORM_DebugPrint("%d", 42);
    EXPECT_EQ(JORM_GetLastError(), 5);
    JORM_DebugPrint("%s", std::string(6000, 'x').c_str());
    SetDebugSink(nullptr);
    EXPECT_EQ(written, "42\n" + std::string(5118, 'x') + "\n");
}

TEST(Uuid, IsRandomAndWrittenInUpperCase) {
    EXPECT_EQ(JORM_UUIDToString({0xab, 0xc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 0xff}}),
              "000000AB-000C-DEF0-0102-0304050607FF");
    const std::string text = JORM_UUIDToString(JORM_GetUUID().value());
    // Index 14 is the first digit of the third group (8 + 1 + 4 + 1), which holds the version: 4
    // for a random UUID.
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(text, JORM_UUIDToString(JORM_GetUUID().value()));
}

using Machine = NetworkTest;

TEST_F(Machine, ReportsConsistentFigures) {
    EXPECT_NE(JORM_GetHostName().value(), "");
    const MemoryInfo memory = JORM_GetMemoryInfo().value();
    EXPECT_GT(memory.totalPhysical, uint64_t{64} << 20);
    EXPECT_GT(memory.availablePhysical, 0u);
    EXPECT_LE(memory.availablePhysical, memory.totalPhysical);
    EXPECT_LT(memory.availableVirtual, memory.totalVirtual);

    const std::vector<ProcessorTimes> processors = JORM_GetCPUUsage().value();
    EXPECT_GE(processors.size(), JORM_GetCPUCount());
    EXPECT_GE(processors.at(0).kernel, processors.at(0).idle);
}

TEST_F(Machine, ListsAddressesThatCanBeBound) {
    const std::vector<JORM_ADAPTER_INFO> adapters = JORM_GetAdapterInfo().value();
    for (const JORM_ADAPTER_INFO& adapter : adapters) {
        SCOPED_TRACE(adapter.name);
        EXPECT_TRUE(JORM_GetNetIfStat(adapter.index));
        if (adapter.addresses.empty() || adapter.addresses[0].address == "0.0.0.0") continue;
        const std::string& first = adapter.addresses[0].address;
        EXPECT_TRUE(JORM_Bind(Socket::Udp(kFamilyIPv4), JORM_MakeAddr(kFamilyIPv4, first, 0).value()));
        EXPECT_EQ(JORM_GetMacAddr(first), adapter.hardwareAddress);
    }
    EXPECT_FALSE(JORM_GetMacAddr("127.0.0.1"));
    EXPECT_FALSE(JORM_GetNetIfStat(0x7fffffff));
}

}  // namespace
}  // namespace quorvex::test
