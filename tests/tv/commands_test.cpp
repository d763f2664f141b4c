/*
 * Checks the set of enabled commands: single commands and ranges, the commands above 255 that the
 * set cannot turn off, and the operators that combine sets.
 */
#include "commands.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(CommandSetTest, EnableDisableSinglesAndRanges) {
  TCommandSet s;
  EXPECT_TRUE(s.IsEmpty());
  s.EnableCmd(cmQuit);
  // Both ends belong to the range, so 149 and 155 stay disabled.
  s.EnableCmd(150, 154);
  EXPECT_TRUE(s.Has(cmQuit));
  for (std::uint16_t c = 150; c <= 154; ++c) EXPECT_TRUE(s.Has(c)) << c;
  EXPECT_FALSE(s.Has(149));
  EXPECT_FALSE(s.Has(155));
  s.DisableCmd(151, 153);
  EXPECT_TRUE(s.Has(150));
  EXPECT_FALSE(s.Has(152));
  EXPECT_TRUE(s.Has(154));
}

TEST(CommandSetTest, CommandsAbove255AreAlwaysEnabled) {
  TCommandSet s;
  EXPECT_TRUE(s.Has(256));
  EXPECT_TRUE(s.Has(1000));
  s.DisableCmd(500);
  EXPECT_TRUE(s.Has(500));
  EXPECT_FALSE(s.Has(255));
}

TEST(CommandSetTest, SetOperators) {
  TCommandSet a{cmClose, cmSave};
  TCommandSet b{cmSave, cmSaveAs};
  EXPECT_EQ(a | b, (TCommandSet{cmClose, cmSave, cmSaveAs}));
  EXPECT_EQ(a & b, (TCommandSet{cmSave}));
  TCommandSet c = TCommandSet::All();
  c -= a;
  EXPECT_FALSE(c.Has(cmClose));
  EXPECT_TRUE(c.Has(cmSaveAs));
  // After this only cmSave is missing, so the set still differs from All until cmSave is added
  // too.
  c += cmClose;
  EXPECT_TRUE(c.Has(cmClose));
  EXPECT_NE(c, TCommandSet::All());
  EXPECT_EQ(c + cmSave, TCommandSet::All());
}

}  // namespace
}  // namespace tv
