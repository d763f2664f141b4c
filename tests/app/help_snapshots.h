/*
 * Holds the expected pictures of a rectangle of the screen and turns them into the form the screen
 * comparison takes. Each picture is a pair of raw string literals, one for the glyphs and one for
 * the colours, with the rectangle they cover. RowsOf cuts a literal into rows, ShotOf pairs the
 * two lists, and the caller passes the rectangle to the comparison separately. The three parts
 * have to agree: a change in a window's size or place means changing the rectangle and both texts
 * together. Everything is inline, so several sources can include it.
 */
#pragma once
// The screens of the online-help tests, as they must look: characters,
// then attributes one letter a cell (the legend is in help_test.cpp), of
// the help window or the error box with its shadow.
#include <string>
#include <string_view>

#include "screen_snapshot.h"

namespace testutil {

// Rows given as one text each, every row ended by a line end, and the
// cells of the screen they cover.
struct Snapshot {
  // UTF-8 text, in which frame and shade glyphs take several bytes each, so the byte length of a
  // row is not its number of columns. The pointer must not be null, since RowsOf receives it as a
  // string_view and its length is measured.
  const char* Text;
  // One ASCII letter a cell, so here bytes and columns do agree. It needs as many rows as Text,
  // and as many letters in a row as Text has glyphs there.
  const char* Attrs;
  // Right and bottom lie just outside the area. {15, 3, 67, 22} is 67 - 15 = 52 columns by 22 - 3
  // = 19 rows: a window of 50 by 18, plus two shadow columns at its right and one shadow row
  // below.
  tv::TRect Area;
};

// The help window and its shadow: columns 15-66, rows 3-21.
inline const tv::TRect HelpWindowArea{15, 3, 67, 22};
// The error box and its shadow: columns 20-61, rows 8-17.
inline const tv::TRect ErrorBoxArea{20, 8, 62, 18};

// Copies each row without its line end. A last piece with no line end after it is dropped, so a
// literal has to close on a line of its own, as those below do; in return that closing adds no
// empty row at the end. Empty text gives no rows, and two line ends in a row give an empty one.
inline std::vector<std::string> RowsOf(std::string_view text) {
  std::vector<std::string> rows;
  // Start of the row being cut, one past the line end before it.
  std::size_t from = 0;
  // For "a\nb\n" the line ends are found at 1 and 3, giving "a" and "b"; the search from 4, the
  // end of the text, then finds nothing and stops the loop.
  for (std::size_t end; (end = text.find('\n', from)) != std::string_view::npos; from = end + 1)
    rows.emplace_back(text.substr(from, end - from));
  return rows;
}

// Glyphs come first and attributes second, the order TScreenShot is filled in. The area is not
// part of the result, so whoever compares has to pass s.Area along with it.
inline TScreenShot ShotOf(const Snapshot& s) { return {RowsOf(s.Text), RowsOf(s.Attrs)}; }

// The window when no topic fits the place. The two '.' cells at the top right and the two at the
// bottom left are plain desktop: the shadow starts one row down and two columns in. Under '_' the
// desktop's shade glyph is unchanged, since a shadow alters the colour of a cell and not its
// character. The text takes 46 columns, between two frame-coloured cells at the left and one
// before the scroll bar.
inline const Snapshot HelpOnTheBareDesktop{
    R"(╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗▒▒
║                                                ▲▒▒
║  There is no help available for this item!     ■▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▼▒▒
╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)",
    R"(FFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFF..
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__
..__________________________________________________
)",
    HelpWindowArea};

// The first topic with references. Its opening line of 44 characters fits the 46 columns, but with
// " options." it would need 53, so that word wraps. The first reference, "editor", is selected
// when the topic opens and has R; "options" has r. R starts at column 30 of the row, two frame
// cells and the 28 characters before the word.
inline const Snapshot HelpOverTheNewsletterMenu{
    R"(╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗▒▒
║  Newsletter menu                               ▲▒▒
║                                                ■▒▒
║ Creates a newsletter in the editor; also see   ▒▒▒
║ options.                                       ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▼▒▒
╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)",
    R"(FFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFF..
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttRRRRRRttttttttttttFS__
FFrrrrrrrtttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__
..__________________________________________________
)",
    HelpWindowArea};

// The same window over the edit window, so the cells around it are blanks instead of desktop
// shade. The R cells in the top right and bottom left corners are the editor's own text colour,
// which shares its attribute with a selected reference; the R cells inside the window, at columns
// 38 to 41, are the reference "menu". The sentence has 41 characters and so stays on one row.
inline const Snapshot HelpOverTheEditor{
    R"(╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗  
║  Newsletter editor                             ▲  
║                                                ■  
║ Type the text, then F5. Back to the menu.      ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▼  
╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘  
                                                    
)",
    R"(FFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFFRR
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttRRRRttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__
RR__________________________________________________
)",
    HelpWindowArea};

// What following "menu" from the editor's topic must give: the text and reference colours of the
// newsletter menu's topic, with the blanks and R corners of the editor still around the window.
// The window has neither moved nor been joined by a second one, and the selection is again on the
// first reference of the new topic.
inline const Snapshot HelpFollowedFromTheEditor{
    R"(╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗  
║  Newsletter menu                               ▲  
║                                                ■  
║ Creates a newsletter in the editor; also see   ▒  
║ options.                                       ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▒  
║                                                ▼  
╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘  
                                                    
)",
    R"(FFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFFRR
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttRRRRRRttttttttttttFS__
FFrrrrrrrtttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__
RR__________________________________________________
)",
    HelpWindowArea};

// The message area is the block of m cells, 35 columns by 4 rows. "Brevium! was not able to open
// its" takes 33 of them and " help" would make 38, hence the break there. The button has the
// focus, and its h cell lies on the K of "OK", so K is the hot key. The button's shadow is made of
// half-block glyphs in the dialog's colour, unlike the box's shadow, which recolours what lies
// beneath.
inline const Snapshot HelpFileErrorBox{
    R"(╔═[■]═══════════ Error ════════════════╗▒▒
║                                      ║▒▒
║  Brevium! was not able to open its   ║▒▒
║  help file: "BREVIUM.HLP"            ║▒▒
║                                      ║▒▒
║                                      ║▒▒
║                 OK    ▄              ║▒▒
║               ▀▀▀▀▀▀▀▀▀              ║▒▒
╚══════════════════════════════════════╝▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)",
    R"(MMMiMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM..
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM__
MMMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmMM__
MMMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmMM__
MMMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmMM__
MMMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmMM__
MMMMMMMMMMMMMMMOOOOhOOOOmMMMMMMMMMMMMMMM__
MMMMMMMMMMMMMMMmmmmmmmmmmMMMMMMMMMMMMMMM__
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM__
..________________________________________
)",
    ErrorBoxArea};

// A topic of one line without references, so no r or R cell appears. The last row shows the bottom
// frame of the dialog underneath, at screen columns 20 to 59 of row 21: its glyphs remain readable
// and take the shadow's colour. If the dialog is moved or resized, this row changes although the
// help window does not.
inline const Snapshot HelpOverTheColourDialog{
    R"(╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗▒▒
║  Colour dialog                                 ▲▒▒
║                                                ■▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▼▒▒
╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘▒▒
▒▒▒▒▒╚══════════════════════════════════════╝▒▒▒▒▒▒▒
)",
    R"(FFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFF..
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__
..__________________________________________________
)",
    HelpWindowArea};

// Taken over the bare desktop once the dialog has closed, so the surroundings equal those of
// HelpOnTheBareDesktop while the text is the dialog's topic. The difference between the two
// pictures is what shows that the help context outlives the dialog.
inline const Snapshot HelpAfterChangeDirectory{
    R"(╔═[■]═════════ Brevium! Online Help ═════════[↑]═╗▒▒
║  Change directory                              ▲▒▒
║                                                ■▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▒▒▒
║                                                ▼▒▒
╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)",
    R"(FFFIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFIFFF..
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFttttttttttttttttttttttttttttttttttttttttttttttFS__
FFSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSII__
..__________________________________________________
)",
    HelpWindowArea};

}  // namespace testutil
