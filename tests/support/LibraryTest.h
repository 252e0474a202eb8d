#pragma once

#include <quorvex/errors.h>
#include <quorvex/sdk.h>

#include <set>

#include "jorm/Period.h"
#include "support/Expect.h"
#include "support/Recorder.h"

namespace quorvex::test {

struct Exception {
    uint32_t type;
    int32_t user;
    int32_t handle;

    bool operator==(const Exception&) const = default;
};

void PrintTo(const Exception& exception, std::ostream* out);

// Runs a test between ZAFO_DVR_Init and ZAFO_DVR_Cleanup, and records the exceptions that are posted.
// Whatever a callback touches belongs in the fixture: the test's own variables are gone before clean-up.
class LibraryTest : public testing::Test {
protected:
    LibraryTest();
    ~LibraryTest() override;
    // Ends all callbacks while the members of derived fixtures still exist.
    void TearDown() override;

    // Makes the library's own periods (5 s ticks, the 120 s keep-alive) pass this many times as fast.
    // Call it before starting what is to be hurried.
    void SpeedUp(uint32_t factor) { m_fastPeriods.emplace(factor); }
    // Keeps a link's limit of silence at its real length under that factor, for a test that is not about
    // silence and must not lose its link to a slow machine.
    static void TolerateSilence(uint32_t factor) { ZAFO_DVR_SetRecvTimeOut(5000 * factor); }

    // The oldest exception of the type that no earlier wait has returned.
    Exception WaitForException(uint32_t type);
    // The handles that have had one of the types, among the exceptions from the `from`th on.
    std::set<int32_t> Told(std::initializer_list<uint32_t> types, size_t from = 0);

    Recorder<Exception> exceptions;

private:
    std::optional<FastPeriods> m_fastPeriods;
};

}  // namespace quorvex::test
