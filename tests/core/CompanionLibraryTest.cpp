#include "StandInPath.h"
#include "base/globalcontrol/CompanionLibrary.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

constexpr const char* kStandIn = STAND_IN_PREFIX "Pellow" STAND_IN_SUFFIX;

struct Api {
    static constexpr Companion kLibrary = Companion::Qos;
    static inline bool opens = true;
    static inline std::string history;

    explicit Api(const Library& library) {
        library.Resolve("StandIn_Control", present);
        library.Resolve("NoSuchFunction", missing);
    }
    bool Open() { return history += "open ", opens; }
    void Close() { history += "close "; }

    void* (*present)() = nullptr;
    void (*missing)() = nullptr;
};

using Loader = CompanionLibrary<Api>;

class Companions : public LibraryTest {
protected:
    Companions() {
        Api::opens = true;
        Api::history.clear();
    }
};

TEST_F(Companions, StayLoadedWhileHeld) {
    EXPECT_FALSE(Loader::Acquire());
    ASSERT_OK(ZAFO_DVR_LoadAdditionalLib(ZAFO_LIBRARY_QOS, kStandIn));
    EXPECT_FALSE(Loader::IfLoaded());

    auto first = Loader::Acquire();
    ASSERT_TRUE(first);
    auto second = Loader::IfLoaded();
    first.reset();
    EXPECT_NE(second->present(), nullptr);
    EXPECT_EQ(second->missing, nullptr);
    EXPECT_EQ(Api::history, "open ");
    second.reset();
    EXPECT_FALSE(Loader::IfLoaded());

    Api::opens = false;
    EXPECT_FALSE(Loader::Acquire());
    EXPECT_EQ(Api::history, "open close open ");
}

TEST_F(Companions, CheckAndNormaliseTheirPaths) {
    EXPECT_OK(ZAFO_DVR_LoadAdditionalLib(ZAFO_LIBRARY_PLAYER, std::string(256, 'p').c_str()));
    EXPECT_OK(ZAFO_DVR_LoadAdditionalLib(ZAFO_LIBRARY_PLAYER, R"(\\host\dir\x.dll)"));
    EXPECT_FAILS(ZAFO_DVR_LoadAdditionalLib(ZAFO_LIBRARY_PLAYER, std::string(257, 'p').c_str()),
                 ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_LoadAdditionalLib(ZAFO_LIBRARY_PLAYER, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_LoadAdditionalLib(5, "a/b"), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(GetCompanionPath(Companion::Player), R"(\/host/dir/x.dll)");
}

}  // namespace
}  // namespace quorvex::test
