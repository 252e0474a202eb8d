#pragma once

namespace quorvex::test {

// For the rare test that Wine can't run: if (UnderWine()) GTEST_SKIP() << "the reason";
bool UnderWine();

inline constexpr char kWineCannotReset[] = "Wine ends every connection in order, so no peer sees a reset";

}  // namespace quorvex::test
