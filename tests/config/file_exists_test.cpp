#include <gtest/gtest.h>
#include <stdlib.h>

#include "config.h"
#include "temp_dir.h"

namespace {

class FileExistsTest : public testutil::TempDirTest {};

struct ExistsCase {
  const char* Name;
  bool Expected;
};

TEST_F(FileExistsTest, Cases) {
  setenv("TEST_DRIVE_D", Root.c_str(), 1);
  Put("NEWSLTR.RIP", "x");
  Put("readonly.bbs", "x");
  ReadOnly("readonly.bbs");
  Put(".BREVIUM.CFG", "hidden");
  Dir("NEWSLTR.BBS");
  Dir("out");
  Put("out/Newsltr.Bbs", "x");
  const ExistsCase cases[] = {
      {"NEWSLTR.RIP", true},
      {"newsltr.rip", true},   // other case
      {"NEWSLTR.BBS", false},  // only a directory of that name
      {"READONLY.BBS", true},  // read-only files are ordinary
      {"NEWSLTR.*", true},     // a wildcard matching a file
      {"*.BBS", true},
      {"*.XYZ", false},
      {"NEWSLTR.B?S", false},   // matches only the directory
      {".BREVIUM.CFG", false},  // dotfiles are hidden
      {"BREVIUM.CFG", false},
      {"OUT\\NEWSLTR.BBS", true},
      {"D:\\OUT\\NEWSLTR.BBS", true},
      {"D:\\NOWHERE\\NEWSLTR.BBS", false},  // invalid path
      {"NEWSLTR.RIP\\X", false},            // path under a file
      {"Q:\\NEWSLTR.RIP", false},           // invalid drive
      {"OUT", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(brevium::FileExists(c.Name), c.Expected) << c.Name;
}

}  // namespace
