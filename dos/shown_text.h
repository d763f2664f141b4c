#pragma once
// Text from files, settings, the environment or the command line, made
// fit for a terminal or standard error: such text may hold any byte, and a
// control character among them could set the window title, fill the
// clipboard (ESC ] 52) or move the cursor over the message.
#include <string>
#include <string_view>

namespace dos {

// UTF-8 text that no terminal acts on: the controls U+0000..U+001F and
// U+007F show the glyphs the PC screen shows for those bytes (ESC as ←,
// BEL as •, DEL as ⌂), the C1 controls U+0080..U+009F and every byte that
// is not part of valid UTF-8 show as U+FFFD. Everything else is kept.
// Only for what is shown: files keep their bytes.
std::string ShownText(std::string_view utf8);

// The same for code page 437 bytes (DOS names, settings): ShownText of
// their UTF-8 form.
std::string ShownCp437(std::string_view cp437);

}  // namespace dos
