#include "support/LibraryTest.h"

#include <quorvex/callbacks.h>

#include <algorithm>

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

std::set<int32_t> LibraryTest::Told(std::initializer_list<uint32_t> types, size_t from) {
    const std::vector<Exception> all = exceptions.All();
    std::set<int32_t> told;
    for (size_t i = from; i < all.size(); ++i) {
        if (std::ranges::find(types, all[i].type) != types.end()) told.insert(all[i].handle);
    }
    return told;
}

}  // namespace quorvex::test
