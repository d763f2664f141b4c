#include "caller_screen.h"

#include <charconv>

#include "cp437.h"

namespace view {
namespace {

constexpr char kEscape = '\x1b';
// Longer sequences are none the decoder sends; they are dropped.
constexpr std::size_t kMaxEscape = 32;

// ANSI colour order (red = 1, blue = 4) to PC order (blue = 1, red = 4);
// the table is its own inverse.
constexpr std::array<std::uint8_t, 8> kPcColour = {0, 4, 2, 6, 1, 5, 3, 7};

DecodeOptions TerminalOptions() {
  DecodeOptions options;
  options.Output = Target::Terminal;
  options.Colours = ColourForm::Aixterm;
  options.StopAtPauses = true;
  options.WrapColumn = CallerColumns;
  return options;
}

// Bytes of the UTF-8 character that `lead` begins.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

}  // namespace

TCallerScreen::TCallerScreen() : Decoder_(TerminalOptions()) {}

void TCallerScreen::Feed(std::string_view text) {
  for (;;) {
    std::string out;
    const TWildcatDecoder::FeedResult result = Decoder_.Feed(text, out);
    Draw(out);
    text.remove_prefix(result.Used);
    if (!result.Paused) return;
    Pause();
  }
}

void TCallerScreen::Finish() {
  std::string out;
  Decoder_.Finish(out);
  Draw(out);
}

TCallerRow& TCallerScreen::CurrentRow() {
  while (Rows_.size() <= Row_) Rows_.emplace_back();
  return Rows_[Row_];
}

void TCallerScreen::Draw(std::string_view bytes) {
  for (const char c : bytes) {
    if (!Escape_.empty()) {
      Escape_ += c;
      const bool final = Escape_.size() > 2 && c >= '@' && c <= '~';
      if (final) DrawEscape(Escape_);
      if (final || Escape_.size() > kMaxEscape) Escape_.clear();
    } else if (c == kEscape) {
      Escape_ = c;
    } else if (c == '\r') {
      Column_ = 0;
    } else if (c == '\n') {
      LineFeed();
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      Utf8_ += c;
      if (Utf8_.size() < Utf8Length(static_cast<unsigned char>(Utf8_[0]))) continue;
      std::size_t pos = 0;
      const auto ch = dos::DecodeUtf8(Utf8_, pos);
      const auto byte = ch ? dos::UnicodeToCp437(*ch) : std::nullopt;
      Utf8_.clear();
      if (byte) PutCell(*byte);
    }
    // The bell and other control bytes leave no mark on the screen.
  }
}

// Only what the decoder sends: colours, the cleared screen, the rest of a
// line cleared.
void TCallerScreen::DrawEscape(std::string_view sequence) {
  if (sequence.size() < 3 || sequence[1] != '[') return;
  const char final = sequence.back();
  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  if (final == 'm') {
    SetColours(parameters);
  } else if (final == 'J') {
    // The caller's screen starts anew; here it goes on below.
    if (Column_ > 0 || OnPauseRow_) {
      CurrentRow();
      ++Row_;
    }
    Column_ = 0;
    OnPauseRow_ = false;
  } else if (final == 'H') {
    Column_ = 0;
  } else if (final == 'K') {
    TCallerRow& row = CurrentRow();
    for (int x = Column_; x < CallerColumns; ++x) row.Cells[std::size_t(x)] = {' ', Attr_};
  }
}

void TCallerScreen::SetColours(std::string_view parameters) {
  int foreground = Attr_ & 0x0F;
  int background = Attr_ >> 4;
  while (true) {
    const std::size_t end = std::min(parameters.find(';'), parameters.size());
    int value = 0;
    std::from_chars(parameters.data(), parameters.data() + end, value);
    if (value == 0) {
      foreground = DefaultAttribute & 0x0F;
      background = DefaultAttribute >> 4;
    } else if (value == 1) {
      foreground |= 8;
    } else if (value == 5) {
      background |= 8;
    } else if (value >= 30 && value <= 37) {
      foreground = (foreground & 8) | kPcColour[std::size_t(value - 30)];
    } else if (value >= 40 && value <= 47) {
      background = (background & 8) | kPcColour[std::size_t(value - 40)];
    } else if (value >= 90 && value <= 97) {
      foreground = 8 | kPcColour[std::size_t(value - 90)];
    } else if (value >= 100 && value <= 107) {
      background = 8 | kPcColour[std::size_t(value - 100)];
    }
    if (end == parameters.size()) break;
    parameters.remove_prefix(end + 1);
  }
  Attr_ = static_cast<std::uint8_t>(background << 4 | foreground);
}

void TCallerScreen::PutCell(std::uint8_t ch) {
  // A pause row stays a divider: what follows the pause goes on below it,
  // in the column where the caller's screen goes on.
  if (OnPauseRow_) {
    ++Row_;
    OnPauseRow_ = false;
  }
  if (Column_ >= CallerColumns) {
    CurrentRow();
    ++Row_;
    Column_ = 0;
  }
  CurrentRow().Cells[std::size_t(Column_++)] = {ch, Attr_};
}

// A line feed alone starts the next line at its start, as the decoder
// counts it (and a terminal that adds the carriage return shows it).
void TCallerScreen::LineFeed() {
  CurrentRow();
  ++Row_;
  Column_ = 0;
  OnPauseRow_ = false;
}

void TCallerScreen::Pause() {
  if (Column_ > 0 || OnPauseRow_) {
    CurrentRow();
    ++Row_;
  }
  CurrentRow().Pause = true;
  OnPauseRow_ = true;
}

std::vector<TCallerRow> CallerRowsOf(std::string_view text) {
  TCallerScreen screen;
  screen.Feed(text);
  screen.Finish();
  return screen.Rows();
}

}  // namespace view
