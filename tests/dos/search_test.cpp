/*
 * Checks wildcard matching by itself and directory searches over real files. The Search fixture
 * works in a fresh scratch directory and joins the found names with spaces, so one string
 * comparison covers which names came back and in what order. Later tests add drive and directory
 * parts, names without a CP437 form, and a search made to fail.
 */
#include "search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "fault.h"
#include "temp_dir.h"

namespace {

class Search : public testutil::TempDirTest {
 protected:
  // An empty result means that nothing was found, so the checks on bad paths compare with "".
  std::string Names(const std::string& pattern, int attr = dos::faArchive) {
    std::string out;
    for (const auto& rec : dos::FindFiles(pattern, attr))
      out += (out.empty() ? "" : " ") + rec.Name;
    return out;
  }
};

struct MatchCase {
  const char* Pattern;
  const char* Name;
  bool Expected;
};

TEST(Wildcards, Match) {
  // A missing extension still matches ".*", and "*.*" matches a name without a dot. A question
  // mark takes exactly one character, so "N?WS" refuses "NWS".
  const MatchCase cases[] = {
      {"NEWSLTR.BBS", "newsltr.bbs", true},
      {"NEWSLTR.BBS", "NEWSLTR.RIP", false},
      {"NEWSLTR.*", "NEWSLTR.RIP", true},
      {"NEWSLTR.*", "NEWSLTR", true},
      {"*.*", "BREVIUM", true},
      {"*", "any.thing", true},
      {"*.BBS", "NEWSLTR.bbs", true},
      {"*.BBS", "NEWSLTR.BBSX", false},
      {"N?WS*.B?S", "NEWSLTR.BBS", true},
      {"N?WS", "NWS", false},
      {"????", "ABCD", true},
      {"????", "ABCDE", false},
      {"A*B*C", "AxxBxxC", true},
      {"A*B*C", "AxxBxx", false},
      {"", "", true},
      {"\x82*", "\x90T\x82", true},  // accented letters fold too
  };
  for (const auto& c : cases)
    EXPECT_EQ(dos::WildcardMatch(c.Pattern, c.Name), c.Expected) << c.Pattern << " ~ " << c.Name;
}

TEST_F(Search, AttributeSemantics) {
  Put("NEWSLTR.BBS", "12345");
  Put("newsltr.rip", "x");
  Put("READONLY.TXT", "r");
  ReadOnly("READONLY.TXT");
  Put(".HIDDEN", "h");
  Dir("SUBDIR.BBS");
  // The link's target does not exist; its name fits "*.*" and "*.bbs", yet it is listed nowhere
  // below, not even with faAnyFile.
  ASSERT_EQ(symlink("nowhere", At("DANGLING.BBS").c_str()), 0);

  // Capitals sort before small letters, so newsltr.rip comes last.
  EXPECT_EQ(Names("*.*"), "NEWSLTR.BBS READONLY.TXT newsltr.rip");
  EXPECT_EQ(Names("*.bbs"), "NEWSLTR.BBS");
  EXPECT_EQ(Names("*.*", dos::faArchive | dos::faDirectory),
            "NEWSLTR.BBS READONLY.TXT SUBDIR.BBS newsltr.rip");
  EXPECT_EQ(Names("*", dos::faAnyFile), ".HIDDEN NEWSLTR.BBS READONLY.TXT SUBDIR.BBS newsltr.rip");

  const auto recs = dos::FindFiles("*.*", dos::faArchive);
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0].Attr, dos::faArchive);
  EXPECT_EQ(recs[0].Size, 5);
  EXPECT_EQ(recs[1].Attr, dos::faArchive | dos::faReadOnly);
}

TEST_F(Search, DirectoryPartAndInvalidPaths) {
  setenv("TEST_DRIVE_D", Root.c_str(), 1);
  Dir("Out");
  Put("Out/NEWSLTR.BBS", "x");
  Put("plain", "x");
  EXPECT_EQ(Names("D:\\OUT\\NEWSLTR.*"), "NEWSLTR.BBS");
  EXPECT_EQ(Names("out/*.bbs"), "NEWSLTR.BBS");
  EXPECT_EQ(Names("D:OUT\\*.*"), "NEWSLTR.BBS");
  EXPECT_EQ(Names("Q:\\*.*"), "");
  EXPECT_EQ(Names("NOWHERE\\*.*"), "");
  EXPECT_EQ(Names("PLAIN\\*.*"), "");
  EXPECT_EQ(Names("OUT\\"), "");
  EXPECT_EQ(Names(""), "");
}

TEST_F(Search, NamesWithoutCp437FormShowQuestionMarks) {
  Put("caf\xC3\xA9", "x");
  Put("\xE2\x82\xAC", "x");
  // The accented letter becomes byte 0x82; the euro sign has no CP437 form.
  EXPECT_EQ(Names("*"), "? caf\x82");
}

TEST_F(Search, InjectedFailureFindsNothing) {
  Put("A.TXT", "x");
  // The fault is used up by one search, so the second finds the file.
  dos::ScopedFaults faults({dos::Fault{dos::FileOp::Find, "", 18}});
  EXPECT_EQ(Names("*.*"), "");
  EXPECT_EQ(Names("*.*"), "A.TXT");
}

}  // namespace
