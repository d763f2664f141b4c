#pragma once
// Palettes: a view's colour index (1..N) is looked up in its palette, the
// result looked up in the owner's palette, and so on up to the
// application palette, whose entries are attribute bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

class TPalette {
 public:
  TPalette() = default;
  explicit TPalette(std::string_view bytes) : Data(bytes) {}
  TPalette(const char* bytes, std::size_t size) : Data(bytes, size) {}

  // Entry 1..Size(); 0 for an index outside the palette.
  std::uint8_t operator[](int index) const {
    return index >= 1 && index <= Size() ? static_cast<std::uint8_t>(Data[std::size_t(index - 1)])
                                         : 0;
  }
  int Size() const { return static_cast<int>(Data.size()); }
  bool Empty() const { return Data.empty(); }
  const std::string& Bytes() const { return Data; }

  friend TPalette operator+(const TPalette& a, std::string_view more) {
    return TPalette(a.Data + std::string(more));
  }
  friend bool operator==(const TPalette&, const TPalette&) = default;

 private:
  std::string Data;
};

// The attribute shown when an index falls outside a palette: blinking
// white on red in colour, so a wrong index is seen at once.
inline constexpr std::uint8_t ErrorAttr = 0xCF;

// Which application palette is in use.
enum : int { apColor = 0, apBlackWhite = 1, apMonochrome = 2 };

// The framework's 63 entries of the application palette:
//   1       desktop background
//   2..7    menu bar, menu boxes and status line: normal, disabled,
//           shortcut, selected, selected disabled, selected shortcut
//   8..15   blue window, 16..23 cyan window, 24..31 grey window:
//           frame passive, frame active, frame icons, scroll bar page,
//           scroll bar controls, scroller normal, scroller selected, reserved
//   32..63  grey dialog: frame passive, frame active, frame icons, scroll
//           bar page, scroll bar controls, static text, label normal,
//           label selected, label shortcut, button normal, button default,
//           button selected, button disabled, button shortcut, button
//           shadow, cluster normal, cluster selected, cluster shortcut,
//           input normal, input selected, input arrows, history arrow,
//           history sides, history scroll bar page, history scroll bar
//           controls, list normal, list focused, list selected, list
//           divider, information pane, cluster disabled, reserved
// The program appends its own entries from 64 on.
const TPalette& StandardAppPalette(int appPalette);

// Offsets of the window and dialog groups above (the window palettes of
// the controls map their 8 entries onto these).
enum : int {
  apBlueWindowBase = 8,
  apCyanWindowBase = 16,
  apGrayWindowBase = 24,
  apDialogBase = 32
};

}  // namespace tv
