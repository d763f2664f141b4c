// The setup dialog's store step: the output path as the program keeps it,
// the "From" name as typed, the reserved fields, and the RIP menu item.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app_harness.h"
#include "commands.h"
#include "news_commands.h"
#include "palette.h"
#include "setup_data.h"

namespace {

using namespace brevium;

TEST(UpperCaseStr, OnlyTheLettersAToZ) {
  struct Case {
    std::string In, Out;
  };
  const Case cases[] = {
      {"c:\\bbs\\news", "C:\\BBS\\NEWS"},
      {"azAZ09", "AZAZ09"},
      {"`{@[", "`{@["},                          // the neighbours of the letter ranges
      {"caf\x82 \x84\x94", "CAF\x82 \x84\x94"},  // é, ä, ö of code page 437 stay
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UpperCaseStr(c.In), c.Out) << c.In;
}

class SetupDialogTest : public testutil::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // C: is this test's directory, so that every path below exists and no
    // question follows the dialog.
    setenv("BREVIUM_DRIVE_C", Root.c_str(), 1);
    for (const char* d : {"bbs", "bbs/news", "bbs/news/x", "\xC3\xA9"}) Dir(d);
  }
  // Types `path` over the output path and saves.
  void SavePath(const std::string& utf8) {
    Run({[&] {
      Backend.PushEvent(tv::TEvent::Command(cmSetup));
      Backend.PushKey(tv::kbAltO);
      Backend.PushKey(tv::kbDel);
      Backend.PushText(utf8);
      Backend.PushKey(tv::kbAltS);
    }});
  }
};

TEST_F(SetupDialogTest, OutputPathLosesOneTrailingBackslashAndIsUpperCased) {
  struct Case {
    std::string Typed;   // UTF-8
    std::string Stored;  // CP437
  };
  const Case cases[] = {
      {"c:\\bbs\\news\\", "C:\\BBS\\NEWS"},
      {"c:\\", "C:"},
      {"\\", ""},
      {"c:\\bbs\\news\\x\\\\", "C:\\BBS\\NEWS\\X\\"},
      {"bbs", "BBS"},
      {"\xC3\xA9", "\x82"},  // é: no a to z, kept as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    App.reset();
    Config = DefaultConfig();
    SavePath(c.Typed);
    EXPECT_EQ(Config.OutputPath.Text(), c.Stored);
  }
}

TEST_F(SetupDialogTest, FromNameIsStoredAsTypedAndReservedFieldsStay) {
  Config.ReservedPath.Set("KEEP\\THIS");
  Config.ReservedFlag = 7;
  const TNewsConfig before = Config;
  Run({[&] {
    Backend.PushEvent(tv::TEvent::Command(cmSetup));
    Backend.PushKey(tv::kbAltF);
    Backend.PushText("  Ed McBain, SysOp ");
    Backend.PushKey(tv::kbAltS);
  }});
  EXPECT_EQ(Config.FromName.Text(), "  Ed McBain, SysOp ");
  EXPECT_EQ(std::memcmp(&Config.ReservedPath, &before.ReservedPath, sizeof Config.ReservedPath), 0);
  EXPECT_EQ(Config.ReservedFlag, 7);

  App.reset();
  Run({[&] {
    Backend.PushEvent(tv::TEvent::Command(cmSetup));
    Backend.PushKey(tv::kbAltF);
    Backend.PushKey(tv::kbDel);
    Backend.PushKey(tv::kbEnter);
  }});
  EXPECT_EQ(Config.FromName.Text(), "");
}

TEST_F(SetupDialogTest, FieldsAreCappedAtTheirCapacity) {
  Run({[&] {
         Backend.PushEvent(tv::TEvent::Command(cmSetup));
         Backend.PushKey(tv::kbAltO);
         Backend.PushText(std::string(70, 'a'));
         Backend.PushKey(tv::kbAltF);
         Backend.PushText(std::string(40, 'n'));
         Backend.PushKey(tv::kbAltS);
       },
       [&] {
         // The path of 64 A's does not exist: the question follows.
         EXPECT_TRUE(testutil::ShowsLines(Screen(), {"The path you entered doesn't exist!"}));
         Backend.PushText("n");
       }});
  EXPECT_EQ(Config.OutputPath.Text(), std::string(64, 'A'));
  EXPECT_EQ(Config.FromName.Text(), std::string(32, 'n'));
  EXPECT_GE(Backend.Beeps, 6 + 8);
}

// "Rip Graphics setup" follows what the setup dialog left in RipEnabled,
// whichever button ended it.
TEST_F(SetupDialogTest, RipItemFollowsTheDialogAtOnce) {
  struct Case {
    const char* Name;
    std::uint8_t Before;
    std::vector<std::uint16_t> Keys;  // after Alt+T and three Downs: on "Enable RIP!"
    bool Enabled;
  };
  const Case cases[] = {
      {"SwitchedOn", 0, {' ', tv::kbAltS}, true},
      {"SwitchedOff", 1, {' ', tv::kbAltS}, false},
      {"DiscardedOn", 0, {' ', tv::kbAltD}, false},
      {"DiscardedKeepsOn", 1, {' ', tv::kbAltD}, true},
      // Any non-zero byte enables the item at start; after the dialog only 1 does.
      {"DamagedByteDiscarded", 2, {tv::kbEsc}, false},
  };
  const std::uint8_t normal = 0x70;  // black on grey
  const std::uint8_t greyed = 0x78;  // dark grey on grey
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    App.reset();
    Config = DefaultConfig();
    Config.RipEnabled = c.Before;
    std::uint8_t itemAttr = 0;
    Run({[&] {
           Backend.PushEvent(tv::TEvent::Command(cmSetup));
           for (std::uint16_t k : {tv::kbAltT, tv::kbDown, tv::kbDown, tv::kbDown})
             Backend.PushKey(k);
           for (std::uint16_t k : c.Keys) Backend.PushKey(k);
           // Options > Newsletter options, where the item is.
           Backend.PushKey(tv::kbAltO);
           Backend.PushKey(tv::kbEnter);
         },
         [&] {
           const std::string screen = Screen();
           const auto at = screen.find("Rip Graphics setup");
           ASSERT_NE(at, std::string::npos) << screen;
           for (int y = 0; y < 25; ++y) {
             std::string row;  // CP437: one byte per column
             for (int x = 0; x < 80; ++x) row += char(Backend.Char(x, y));
             const auto x = row.find("Rip Graphics setup");
             if (x != std::string::npos) itemAttr = Backend.Attr(int(x) + 1, y);
           }
           Backend.PushKey(tv::kbEsc);
           Backend.PushKey(tv::kbEsc);
           Backend.PushKey(tv::kbEsc);
         }});
    EXPECT_EQ(App->IsEnabled(cmRipSetup), c.Enabled);
    EXPECT_EQ(itemAttr, c.Enabled ? normal : greyed);
  }
}

}  // namespace
