/*
 * Checks the end of the program on a fatal error: the restore hook runs first, one line goes to
 * stderr, and the DOS error number becomes the exit status. Each case dies in a child process, so
 * the hook it sets does not reach the other tests.
 */
#include "fatal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Leaves a mark on stderr, so that the expected output also proves that the hook ran before the
// message.
void RestoreTerminal() { std::fputs("restored\n", stderr); }

TEST(FatalErrorDeathTest, RestoresThenReportsOneLineAndExitsWithNumber) {
  // This style runs the test program afresh for the child instead of continuing from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        dos::SetFatalRestoreHook(RestoreTerminal);
        dos::FatalError(dos::DosError(101, dos::FileOp::Write, "C:\\BBS\\NEWSLTR.BBS"));
      },
      testing::ExitedWithCode(101),
      "^restored\nRuntime error 101: Disk write error: C:\\\\BBS\\\\NEWSLTR\\.BBS\n$");
}

TEST(FatalErrorDeathTest, WithoutHook) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        dos::SetFatalRestoreHook(nullptr);
        dos::FatalError(dos::DosError(2, dos::FileOp::Open, "C:\\BREVIUM.CFG"));
      },
      testing::ExitedWithCode(2), "^Runtime error 2: File not found: C:\\\\BREVIUM\\.CFG\n$");
}

// A planted link is told once, with what to do about it, and is no
// run-time error; the exit status still says "access denied".
TEST(FatalErrorDeathTest, AnotherUsersLinkIsToldWithTheFix) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Eq compares the whole of stderr, so a "Runtime error" prefix or a second line would fail; 5 is
  // the number for access denied.
  EXPECT_EXIT(
      {
        dos::SetFatalRestoreHook(nullptr);
        dos::FatalError(dos::ForeignLinkError(dos::FileOp::Open, "C:\\BBS\\BREVIUM.CFG"));
      },
      testing::ExitedWithCode(5),
      testing::Eq(std::string("C:\\BBS\\BREVIUM.CFG is a link that belongs to another user; "
                              "remove the link to go on.\n")));
}

TEST(FatalErrorDeathTest, ControlCharactersOfTheNameShowAsGlyphs) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Written raw, the escape and bell bytes would act as terminal commands; here they must come out
  // as ← and •, their code page 437 glyphs in UTF-8.
  EXPECT_EXIT(
      {
        dos::SetFatalRestoreHook(nullptr);
        dos::FatalError(dos::DosError(2, dos::FileOp::Open,
                                      "C:\\\x1b]0;owned\x07\x1b]52;c;aGVsbG8=\x07\\BREVIUM.CFG"));
      },
      testing::ExitedWithCode(2),
      testing::Eq(std::string(
          "Runtime error 2: File not found: C:\\←]0;owned•←]52;c;aGVsbG8=•\\BREVIUM.CFG\n")));
}

}  // namespace
