#pragma once

#include "support/DeviceTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {

constexpr uint32_t kUpgrade = 0x30b00;
constexpr uint32_t kIdentify = 0x111163;
constexpr uint32_t kFormat = 0x30c00;
constexpr uint32_t kSerial = 0x30600;
constexpr uint32_t kFlowTest = 0x111145;
constexpr uint32_t kT1Test = 0x118000;
constexpr uint32_t kDvcsUpgrade = 0x1119cb;

// A frame of a long link: the status, then the values.
inline Wire Report(std::initializer_list<int64_t> words) {
    return Packet(Words(words));
}

// Polls, and shows the last value when the expected one never comes.
#define EXPECT_BECOMES(expression, expected)                    \
    do {                                                        \
        Eventually([&] { return (expression) == (expected); }); \
        EXPECT_EQ(expression, expected);                        \
    } while (false)

class ServiceTest : public DeviceTest {
protected:
    std::string FileOf(const Wire& bytes) { return folder.Write("file" + std::to_string(m_files++), bytes); }

    TempFolder folder;

private:
    int m_files = 0;
};

}  // namespace quorvex::test
