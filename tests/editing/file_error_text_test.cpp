/*
 * Checks the sentence shown for a failed file operation: the verb follows from the DosError's
 * operation, then come path, reason and number.
 */
#include "file_error_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FileErrorText, NamesVerbPathReasonAndNumber) {
  // An addendum follows after one space; an empty one must leave no trailing space.
  struct Case { dos::DosError error; const char* addendum; const char* expected; };
  const Case cases[] = {
      {dos::DosError(101, dos::FileOp::Write, "C:\\BBS\\NEWSLTR.BBS", "Disk write error"), "",
       "Error writing file C:\\BBS\\NEWSLTR.BBS. Disk write error (error 101)."},
      {dos::DosError(5, dos::FileOp::Delete, "C:\\NEWS\\BREVIUM", "File access denied"), "",
       "Error deleting file C:\\NEWS\\BREVIUM. File access denied (error 5)."},
      {dos::DosError(3, dos::FileOp::Create, "D:\\OUT\\NEWSLTR.RIP", "Path not found"),
       "The newsletter text was kept.",
       "Error creating file D:\\OUT\\NEWSLTR.RIP. Path not found (error 3). The newsletter text was kept."},
  };
  for (const Case& c : cases) EXPECT_EQ(brevium::FileErrorText(c.error, c.addendum), c.expected);
}

}  // namespace
