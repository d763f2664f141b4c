#pragma once
// The framework's standard commands and the set of enabled commands.
#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace tv {

// Standard commands. 0..255 can be disabled; the program's own commands
// live in the same space (100 and up), the editor's internal ones above 255.
enum : std::uint16_t {
  cmValid = 0,
  cmQuit = 1,
  cmError = 2,
  cmMenu = 3,
  cmClose = 4,
  cmZoom = 5,
  cmResize = 6,
  cmNext = 7,
  cmPrev = 8,
  cmHelp = 9,

  // Dialog answers
  cmOK = 10,
  cmCancel = 11,
  cmYes = 12,
  cmNo = 13,
  cmDefault = 14,

  // Edit
  cmCut = 20,
  cmCopy = 21,
  cmPaste = 22,
  cmUndo = 23,
  cmClear = 24,
  cmTile = 25,
  cmCascade = 26,

  // Files and the application
  cmNew = 30,
  cmOpen = 31,
  cmSave = 32,
  cmSaveAs = 33,
  cmSaveAll = 34,
  cmChDir = 35,
  cmDosShell = 36,
  cmCloseAll = 37,

  // Broadcasts (evBroadcast). Kept below 50 so they never share a number
  // with an application command that is sent as evCommand.
  cmReceivedFocus = 40,  // InfoPtr: the view
  cmReleasedFocus = 41,  // InfoPtr: the view
  cmCommandSetChanged = 42,
  cmScrollBarChanged = 43,  // InfoPtr: the scroll bar
  cmScrollBarClicked = 44,  // InfoPtr: the scroll bar
  cmSelectWindowNum = 45,   // InfoInt: the window number
  cmListItemSelected = 46,  // InfoPtr: the list viewer
  cmGrabDefault = 47,       // a button takes over the default role
  cmReleaseDefault = 48,    // and gives it back
  cmRecordHistory = 49,

  // Editor searches
  cmFind = 82,
  cmReplace = 83,
  cmSearchAgain = 84,
};

// Help contexts: 0 means "none, ask the owner".
inline constexpr std::uint16_t hcNoContext = 0;

// Which commands are enabled. Commands above 255 are always enabled.
class TCommandSet {
 public:
  TCommandSet() = default;
  TCommandSet(std::initializer_list<std::uint16_t> commands) {
    for (auto c : commands) EnableCmd(c);
  }

  static TCommandSet All() {
    TCommandSet s;
    s.Bits.set();
    return s;
  }

  bool Has(std::uint16_t command) const { return command > 255 || Bits.test(command); }
  void EnableCmd(std::uint16_t command) {
    if (command <= 255) Bits.set(command);
  }
  void DisableCmd(std::uint16_t command) {
    if (command <= 255) Bits.reset(command);
  }
  // Inclusive range.
  void EnableCmd(std::uint16_t first, std::uint16_t last) {
    for (unsigned c = first; c <= last && c <= 255; ++c) Bits.set(c);
  }
  void DisableCmd(std::uint16_t first, std::uint16_t last) {
    for (unsigned c = first; c <= last && c <= 255; ++c) Bits.reset(c);
  }
  void EnableCmd(const TCommandSet& s) { Bits |= s.Bits; }
  void DisableCmd(const TCommandSet& s) { Bits &= ~s.Bits; }
  bool IsEmpty() const { return Bits.none(); }

  TCommandSet& operator+=(std::uint16_t c) {
    EnableCmd(c);
    return *this;
  }
  TCommandSet& operator-=(std::uint16_t c) {
    DisableCmd(c);
    return *this;
  }
  TCommandSet& operator+=(const TCommandSet& s) {
    EnableCmd(s);
    return *this;
  }
  TCommandSet& operator-=(const TCommandSet& s) {
    DisableCmd(s);
    return *this;
  }
  friend TCommandSet operator+(TCommandSet a, std::uint16_t c) { return a += c; }
  friend TCommandSet operator-(TCommandSet a, std::uint16_t c) { return a -= c; }
  friend TCommandSet operator|(TCommandSet a, const TCommandSet& b) {
    a.Bits |= b.Bits;
    return a;
  }
  friend TCommandSet operator&(TCommandSet a, const TCommandSet& b) {
    a.Bits &= b.Bits;
    return a;
  }
  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

 private:
  std::bitset<256> Bits;
};

}  // namespace tv
