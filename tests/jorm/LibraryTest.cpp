/*
 * Loads a probe library from the program's own folder and calls into it, then checks that absent
 * files and symbols give empty results.
 */
#include <gtest/gtest.h>

#include "jorm/Directory.h"
#include "jorm/LibraryObj.h"

namespace quorvex::test {
namespace {

using Twice = int (*)(int);

TEST(Library, IsFoundByItsWindowsNameOnEveryPlatform) {
    Library loaded(ModuleFolder() + "Probe.dll");
    const Library library = std::move(loaded);
    Twice twice = nullptr;
    ASSERT_TRUE(library.Resolve("Twice", twice));
    EXPECT_EQ(twice(21), 42);
    EXPECT_FALSE(library.Resolve("Thrice", twice));

    EXPECT_FALSE(Library(ModuleFolder() + "Absent.dll"));
    EXPECT_FALSE(Library(""));
    // A null handle must not search the whole process.
    EXPECT_EQ(Library().Symbol<void*>("malloc"), nullptr);
}

TEST(LibraryObj, ACopyKeepsTheLibraryLoaded) {
    JORM_LibraryObj original(JORM_LoadLibrary(ModuleFolder() + "Probe.dll"));
    const JORM_LibraryObj copy = original;
    original.Free();
    EXPECT_EQ(original.GetSymbol("Twice"), nullptr);
    // Runs code of the library after the original let go, so the copy must hold it loaded by
    // itself.
    EXPECT_EQ(reinterpret_cast<Twice>(copy.GetSymbol("Twice"))(4), 8);

    EXPECT_EQ(JORM_LibraryObj(" first second").GetName(), "first");
    // A name this long is dropped whole, not cut short.
    EXPECT_EQ(JORM_LibraryObj(std::string(260, 'x')).GetName(), "");
}

}  // namespace
}  // namespace quorvex::test
