#include "support/LibraryTest.h"

#include <quorvex/callbacks.h>

namespace quorvex::test {
namespace {

void ZAFO_CALL RecordException(uint32_t type, int32_t user, int32_t handle, void* recorder) {
    Recorder<Exception>::From(recorder).Add({type, user, handle});
}

}  // namespace

void PrintTo(const Exception& exception, std::ostream* out) {
    *out << "exception " << sim::CommandName(exception.type) << " of user " << exception.user << ", handle "
         << exception.handle;
}

LibraryTest::LibraryTest() {
    EXPECT_OK(ZAFO_DVR_Init());
    EXPECT_OK(ZAFO_DVR_SetExceptionCallBack_V30(0, nullptr, RecordException, &exceptions));
}

// For a derived constructor that threw, so that TearDown never ran.
LibraryTest::~LibraryTest() {
    ZAFO_DVR_Cleanup();
}

void LibraryTest::TearDown() {
    ZAFO_DVR_Cleanup();
}

Exception LibraryTest::WaitForException(uint32_t type) {
    return exceptions.WaitFor([&](const Exception& exception) { return exception.type == type; });
}

}  // namespace quorvex::test
