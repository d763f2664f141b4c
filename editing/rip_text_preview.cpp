#include "rip_text_preview.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "cell_fonts.h"
#include "memory_text_source.h"
#include "rip_button.h"
#include "rip_parser.h"
#include "rip_renderer.h"
#include "rip_writer.h"
#include "sixel_encoder.h"
#include "tagged_output.h"

namespace brevium {
namespace {

constexpr int Columns = view::ScreenColumns;
constexpr int CellWidth = rip::ScreenWidth / Columns;
// Writing that begins less than a line of the 8x8 font below a row's top
// stands on that row.
constexpr int RowHeight = 8;

constexpr std::array<std::string_view, 3> RipStyleNames = {
    "Standard RIP! Styled Border", "Windows Clone", "Computer Paper Look-alike"};

using TBackground = std::array<std::uint8_t, Columns>;

// A piece of writing on one RIP screen: text at a place, or the rows the
// text window showed.
struct TWriting {
  int X = 0;
  int Y = 0;
  std::string Text;  // CP437, the board's macros still in it
  std::uint8_t Colour = 15;
  TBackground Background{};  // the screen under its row, column by column
  int TextLine = -1;
  std::vector<TPreviewRow> Window;  // the text window's rows instead
};

// The characters a caller is shown for a text of the board's codes: its
// macros acted on, its colour codes taken out.
std::vector<view::TCell> ShownCells(std::string_view text) {
  std::vector<view::TCell> cells;
  for (const view::TCallerRow& row : view::CallerRowsOf(text)) {
    if (row.Pause) continue;
    int end = Columns;
    while (end > 0 && row.Cells[std::size_t(end - 1)] == view::TCell{}) --end;
    cells.insert(cells.end(), row.Cells.begin(), row.Cells.begin() + end);
  }
  return cells;
}

bool HasPause(std::string_view text) {
  const std::vector<view::TCallerRow> rows = view::CallerRowsOf(text);
  return std::any_of(rows.begin(), rows.end(), [](const view::TCallerRow& r) { return r.Pause; });
}

int CellHeight(int size) { return rip::CellSizes[std::size_t(std::clamp(size, 0, 4))].Height; }

class TRipTextBuilder {
 public:
  void Take(const rip::TRipCommand& command, int textLine);
  std::vector<TPreviewRow> Finish();

 private:
  void Write(int x, int y, std::string text, std::uint8_t colour, int textLine);
  void TakeCommand(const rip::TRipCommand& command, int textLine);
  void EndWindowText();
  void EndScreen();
  TBackground BackgroundAt(int y) const;

  rip::TRipRenderer Renderer;
  std::uint8_t Colour = 15;
  rip::TButtonStyle ButtonStyle;
  bool WindowShown = true;
  int WindowY = 0;
  std::vector<TTaggedLine> WindowText;  // since the last command
  std::vector<TWriting> Screen;
  std::vector<TPreviewRow> Rows;
};

TBackground TRipTextBuilder::BackgroundAt(int y) const {
  TBackground colours{};
  const int row = std::clamp(y, 0, rip::ScreenHeight - 1);
  for (int x = 0; x < Columns; ++x)
    colours[std::size_t(x)] = Renderer.Image().At(x * CellWidth + CellWidth / 2, row);
  return colours;
}

void TRipTextBuilder::Write(int x, int y, std::string text, std::uint8_t colour, int textLine) {
  TWriting writing;
  writing.X = x;
  writing.Y = y;
  writing.Text = std::move(text);
  writing.Colour = colour;
  writing.Background = BackgroundAt(y + RowHeight / 2);
  writing.TextLine = textLine;
  Screen.push_back(std::move(writing));
}

void TRipTextBuilder::Take(const rip::TRipCommand& command, int textLine) {
  if (command.ItemKind == rip::TRipCommand::Kind::RawText) {
    if (WindowShown) WindowText.push_back({command.Text, textLine});
  } else {
    EndWindowText();
    TakeCommand(command, textLine);
  }
  Renderer.Execute(command);
}

void TRipTextBuilder::TakeCommand(const rip::TRipCommand& command, int textLine) {
  const std::string& name = command.Name;
  const std::vector<int>& n = command.Numbers;
  if (name == "*") {
    EndScreen();
    Colour = 15;
    ButtonStyle = {};
    WindowShown = true;
    WindowY = 0;
  } else if (name == "c" && n.size() >= 1 && n[0] >= 0 && n[0] < 16) {
    Colour = static_cast<std::uint8_t>(n[0]);
  } else if (name == "w" && n.size() >= 6) {
    WindowShown = n[0] != 0 || n[1] != 0 || n[2] != 0 || n[3] != 0;
    WindowY = n[1] * CellHeight(n[5]);
  } else if (name == "1B") {
    rip::TButtonStyle style;
    if (rip::ButtonStyleFrom(n, style)) ButtonStyle = style;
  } else if (name == "@" && n.size() >= 2) {
    if (HasPause(command.Text)) {
      EndScreen();
      Rows.push_back({view::TCallerRow{{}, true}, -1});
      return;
    }
    Write(n[0], n[1], command.Text, Colour, textLine);
  } else if (name == "1U" && n.size() >= 4) {
    // The label in the middle of the button, in the button's colours.
    const std::string label = rip::SplitButtonText(command.Text).Label;
    const int shown = static_cast<int>(ShownCells(label).size());
    const int x = (n[0] + n[2]) / 2 - shown * CellWidth / 2;
    Write(std::max(x, 0), (n[1] + n[3]) / 2 - RowHeight / 2, label,
          static_cast<std::uint8_t>(ButtonStyle.LabelColour), -1);
    Screen.back().Background.fill(static_cast<std::uint8_t>(ButtonStyle.Surface));
  }
}

// What the board sent to the text window since the last command, as the
// rows a caller's screen shows for it.
void TRipTextBuilder::EndWindowText() {
  if (WindowText.empty()) return;
  TWriting writing;
  writing.Y = WindowY;
  writing.Window = CallerRowsOf(WindowText);
  WindowText.clear();
  Screen.push_back(std::move(writing));
}

// The screen's writing from top to bottom, as rows.
void TRipTextBuilder::EndScreen() {
  EndWindowText();
  std::stable_sort(Screen.begin(), Screen.end(),
                   [](const TWriting& a, const TWriting& b) { return a.Y < b.Y; });
  int rowY = 0;
  bool rowOpen = false;
  for (const TWriting& writing : Screen) {
    if (!writing.Window.empty()) {
      Rows.insert(Rows.end(), writing.Window.begin(), writing.Window.end());
      rowOpen = false;
      continue;
    }
    const std::vector<view::TCell> cells = ShownCells(writing.Text);
    // Macros alone show nothing; an empty line is still a line.
    if (cells.empty() && !writing.Text.empty()) continue;
    if (!rowOpen || writing.Y >= rowY + RowHeight) {
      TPreviewRow row;
      for (int x = 0; x < Columns; ++x)
        row.Row.Cells[std::size_t(x)] = {
            ' ', static_cast<std::uint8_t>(writing.Background[std::size_t(x)] << 4)};
      Rows.push_back(row);
      rowY = writing.Y;
      rowOpen = true;
    }
    TPreviewRow& row = Rows.back();
    if (row.TextLine < 0) row.TextLine = writing.TextLine;
    const int first = writing.X / CellWidth;
    for (std::size_t i = 0; i < cells.size() && first + int(i) < Columns; ++i) {
      const std::size_t x = std::size_t(first) + i;
      row.Row.Cells[x] = {cells[i].Char,
                          static_cast<std::uint8_t>(writing.Background[x] << 4 | writing.Colour)};
    }
  }
  Screen.clear();
}

std::vector<TPreviewRow> TRipTextBuilder::Finish() {
  EndScreen();
  // The blank rows the scene leaves behind its last pause show nothing.
  auto blank = [](const TPreviewRow& r) {
    return !r.Row.Pause && std::all_of(r.Row.Cells.begin(), r.Row.Cells.end(),
                                       [](const view::TCell& c) { return c.Char == ' '; });
  };
  while (!Rows.empty() && blank(Rows.back())) Rows.pop_back();
  return std::move(Rows);
}

// The scene line by line; a line continued by a "\" keeps its text line.
std::vector<TTaggedLine> RipScene(std::string_view text, const TNewsConfig& settings) {
  MemoryTextSource source(text);
  TCountingSource counting(source);
  TTaggedSink sink(counting);
  WriteRipNewsletter(settings.RipStyle, counting, sink, settings);
  std::vector<TTaggedLine> lines = sink.TakeLines();
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i - 1].Bytes.ends_with("\\\r\n") && lines[i].TextLine < 0)
      lines[i].TextLine = lines[i - 1].TextLine;
  return lines;
}

}  // namespace

std::string RipStyleTitle(std::uint16_t style) {
  std::string title = "RIP style " + std::to_string(style);
  if (style >= 1 && style <= RipStyleNames.size())
    title += ": " + std::string(RipStyleNames[style - 1u]);
  else
    title += ", which writes nothing";
  return title;
}

TPreviewPage RipPicturePreview(std::string_view text, const TNewsConfig& settings) {
  std::string scene;
  for (const TTaggedLine& line : RipScene(text, settings)) scene += line.Bytes;
  TPreviewPage page{"NEWSLTR.RIP picture, " + RipStyleTitle(settings.RipStyle), {}, {}};
  std::string why;
  page.Picture = rip::EncodeSixel(rip::RenderRip(scene), why);
  if (page.Picture.empty()) {
    // Said in the preview itself, where the picture would be.
    TPreviewRow row;
    const std::string told = "The RIP screen cannot be drawn: " + why;
    for (std::size_t x = 0; x < told.size() && x < row.Row.Cells.size(); ++x)
      row.Row.Cells[x].Char = static_cast<std::uint8_t>(told[x]);
    page.Rows.push_back(row);
  }
  return page;
}

TPreviewPage RipTextPreview(std::string_view text, const TNewsConfig& settings) {
  TRipTextBuilder builder;
  rip::TRipParser parser;
  rip::TRipCommand command;
  for (const TTaggedLine& line : RipScene(text, settings)) {
    parser.Feed(line.Bytes);
    while (parser.Pop(command)) builder.Take(command, line.TextLine);
  }
  parser.Finish();
  while (parser.Pop(command)) builder.Take(command, -1);
  return {"NEWSLTR.RIP text, " + RipStyleTitle(settings.RipStyle), builder.Finish(), {}};
}

}  // namespace brevium
