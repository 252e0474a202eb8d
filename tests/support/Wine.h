#pragma once

namespace quorvex::test {

// For the rare test that Wine can't run: if (UnderWine()) GTEST_SKIP() << "the reason";
bool UnderWine();

}  // namespace quorvex::test
