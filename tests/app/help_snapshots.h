#pragma once
// The screens of the online-help tests, as they must look: characters,
// then attributes one letter a cell (the legend is in help_test.cpp).
#include <string>
#include <string_view>

#include "screen_snapshot.h"

namespace testutil {

// Rows given as one text each, every row ended by a line end.
struct Snapshot {
  const char* Text;
  const char* Attrs;
};

inline std::vector<std::string> RowsOf(std::string_view text) {
  std::vector<std::string> rows;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string_view::npos; from = end + 1)
    rows.emplace_back(text.substr(from, end - from));
  return rows;
}

inline TScreenShot ShotOf(const Snapshot& s) { return {RowsOf(s.Text), RowsOf(s.Attrs)}; }

inline const Snapshot HelpOnTheBareDesktop{
    R"(  Newsletter  Options  Utilities                                       09:05:03 
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▲▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║  There is no help available for this item!     ■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▼▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      
)",
    R"(mmkmmmmmmmmmmmkmmmmmmmmkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
................................................................................
................................................................................
...............FFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFF...............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__.............
.................__________________________________________________.............
................................................................................
................................................................................
mkkmmmmmmmkkmmmmmmmkkkkkmmmmmmmkkkkkmmmmmmmmmmmmmmkkkmmmmmmmmmmmmmmmmmmmmmmmmmmm
)"};

inline const Snapshot HelpOverTheNewsletterMenu{
    R"(  Newsletter  Options  Utilities                                       09:05:03 
 ┌──────────────────────────┐ ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 │ Create a newsletter      │ ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 ├─────────────╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 │ Delete NEWSL║  Newsletter menu                               ▲▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 └─────────────║                                                ■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║ Creates a newsletter in the editor; also see   ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║ options.                                       ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▼▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      
)",
    R"(mGKGGGGGGGGGGmkmmmmmmmmkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmm..................................................
mmGKGGGGGGGGGGGGGGGGGGGGGGGGmm__................................................
mmmmmmmmmmmmmmmFFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFF...............
mmgggggggggggggFFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
mmmmmmmmmmmmmmmFFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
.._____________FFttttttttttttttttttttttttttttRRRRRRttttttttttttFS__.............
...............FFrrrrrrrtttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__.............
.................__________________________________________________.............
................................................................................
................................................................................
mkkmmmmmmmkkmmmmmmmkkkkkmmmmmmmkkkkkmmmmmmmmmmmmmmkkkmmmmmmmmmmmmmmmmmmmmmmmmmmm
)"};

inline const Snapshot HelpOverTheEditor{
    R"(  Newsletter  Options  Utilities                                       09:05:03 
╔═[■]════════════ Brevium! - Newsletter Creation / Edit Window ════════════[↕]═╗
║Hi                                                                            ▲
║              ╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗              ■
║              ║  Newsletter editor                             ▲              ▒
║              ║                                                ■              ▒
║              ║ Type the text, then F5. Back to the menu.      ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▼              ▒
║              ╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘              ▒
║                                                                              ▒
║                                                                              ▼
╚═☼═════ 1:3 ═════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘
 F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      
)",
    R"(mmkmmmmmmmmmmmkmmmmmmmmkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
BBBbBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBbBBB
BRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFFRRRRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttRRRRttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRRR__________________________________________________RRRRRRRRRRRRs
BRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRs
BBBBBBBBBBBBBBBBBBssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssbb
mkkmmmmmmmkkmmmmmmgggggggggggggggggggggggggggggggggggggggggmmmmmmmmmmmmmmmmmmmmm
)"};

inline const Snapshot HelpFollowedFromTheEditor{
    R"(  Newsletter  Options  Utilities                                       09:05:03 
╔═[■]════════════ Brevium! - Newsletter Creation / Edit Window ════════════[↕]═╗
║Hi                                                                            ▲
║              ╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗              ■
║              ║  Newsletter menu                               ▲              ▒
║              ║                                                ■              ▒
║              ║ Creates a newsletter in the editor; also see   ▒              ▒
║              ║ options.                                       ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▒              ▒
║              ║                                                ▼              ▒
║              ╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘              ▒
║                                                                              ▒
║                                                                              ▼
╚═☼═════ 1:3 ═════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘
 F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      
)",
    R"(mmkmmmmmmmmmmmkmmmmmmmmkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
BBBbBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBbBBB
BRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFFRRRRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttRRRRRRttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFrrrrrrrtttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFttttttttttttttttttttttttttttttttttttttttttttttFS__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRFFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__RRRRRRRRRRRRs
BRRRRRRRRRRRRRRRR__________________________________________________RRRRRRRRRRRRs
BRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRs
BBBBBBBBBBBBBBBBBBssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssbb
mkkmmmmmmmkkmmmmmmgggggggggggggggggggggggggggggggggggggggggmmmmmmmmmmmmmmmmmmmmm
)"};

inline const Snapshot HelpFileErrorBox{
    R"(  Newsletter  Options  Utilities                                       09:05:03 
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]═══════════ Error ════════════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║  Brevium! was not able to open its   ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║  help file: "BREVIUM.HLP"            ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                 OK    ▄              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║               ▀▀▀▀▀▀▀▀▀              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚══════════════════════════════════════╝▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      
)",
    R"(mmkmmmmmmmmmmmkmmmmmmmmkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
....................MMMiMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM....................
....................MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM__..................
....................MMMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmMM__..................
....................MMMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmMM__..................
....................MMMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmMM__..................
....................MMMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmMM__..................
....................MMMMMMMMMMMMMMMOOOOhOOOOmMMMMMMMMMMMMMMM__..................
....................MMMMMMMMMMMMMMMmmmmmmmmmmMMMMMMMMMMMMMMM__..................
....................MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM__..................
......................________________________________________..................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
................................................................................
mkkmmmmmmmkkmmmmmmmkkkkkmmmmmmmkkkkkmmmmmmmmmmmmmmkkkmmmmmmmmmmmmmmmmmmmmmmmmmmm
)"};

inline const Snapshot HelpOverTheColourDialog{
    R"(  Newsletter  Options  Utilities                                       09:05:03 
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]════════ Border Color ════════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║  Colour dialog                                 ▲▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▼▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚══════════════════════════════════════╝▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      
)",
    R"(mmkmmmmmmmmmmmkmmmmmmmmkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
................................................................................
....................MMMiMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM....................
...............FFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFF...............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__.............
.................__________________________________________________.............
......................________________________________________..................
................................................................................
mkkmmmmmmmkkmmmmmmmkkkkkmmmmmmmkkkkkmmmmmmmmmmmmmmkkkmmmmmmmmmmmmmmmmmmmmmmmmmmm
)"};

inline const Snapshot HelpAfterChangeDirectory{
    R"(  Newsletter  Options  Utilities                                       09:05:03 
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║  Change directory                              ▲▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                                ▼▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
 F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      
)",
    R"(mmkmmmmmmmmmmmkmmmmmmmmkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
................................................................................
................................................................................
...............FFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFF...............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFttttttttttttttttttttttttttttttttttttttttttttttFS__.............
...............FFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__.............
.................__________________________________________________.............
................................................................................
................................................................................
mkkmmmmmmmkkmmmmmmmkkkkkmmmmmmmkkkkkmmmmmmmmmmmmmmkkkmmmmmmmmmmmmmmmmmmmmmmmmmmm
)"};

}  // namespace testutil
