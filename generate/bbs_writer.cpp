/*
 * Writes the Wildcat! newsletter line by line: optional macro lines, a header with sender and
 * date, the text, then a footer that pauses. WriteBbsNewsletter settles the style first, then
 * hands header and text to the paper writer for style 7 or to the framed writer for the rest. Both
 * pull lines until the source runs out, so nothing is left for a second call.
 */
#include "bbs_writer.h"

#include <string>

#include "safe_settings.h"
#include "text_routines.h"

namespace brevium {
namespace {

// Box characters of one style (code page 437); style 5 and 6 use only the
// horizontal ones.
struct Frame {
  char TopLeft, TopRight, BottomLeft, BottomRight, Horizontal, Vertical;
};

Frame FrameOf(std::uint16_t style) {
  switch (style) {
    case 2: return {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};
    case 3: return {'\xD5', '\xB8', '\xD4', '\xBE', '\xCD', '\xB3'};
    case 4: return {'\xD6', '\xB7', '\xD3', '\xBD', '\xC4', '\xBA'};
    // Corners and sides are zero here and in style 6, so IsOpenFrame must be tested before they
    // are written; otherwise NUL bytes would land in the newsletter.
    case 5: return {0, 0, 0, 0, '\xC4', 0};
    case 6: return {0, 0, 0, 0, '\xCD', 0};
    default: return {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
  }
}

bool IsOpenFrame(std::uint16_t style) { return style == 5 || style == 6; }

std::string PaperRule() {
  std::string rule = "| o | ";
  for (int i = 0; i < 34; ++i) rule += "- ";
  return rule + "| o |";
}

int Length(std::string_view text) { return static_cast<int>(text.size()); }

void WriteMacroLines(LineSink& output, const TNewsConfig& settings) {
  if (IsOn(settings.AddCls)) output.WriteLine("@CLS@");
  if (IsOn(settings.AddNoStop)) output.WriteLine("@NOSTOP@");
}

void WriteFramed(std::uint16_t style, LineSource& input, LineSink& output,
                 const TNewsConfig& settings) {
  const NewsletterColours colours = ColoursOf(settings);
  const Frame frame = FrameOf(style);
  const std::string name = FromNameOf(settings);

  output.WriteLine(colours.FromLabel + " From: " + colours.SysopName + std::string(name) +
                   Spaces(51, Length(name)) + colours.DateTime + DateTimeText());

  if (IsOpenFrame(style)) {
    output.WriteLine(colours.Border + std::string(79, frame.Horizontal));
  } else {
    // One corner, 77 horizontals and one corner make 79 columns, the width of the open styles'
    // rule.
    output.WriteLine(colours.Border + frame.TopLeft + std::string(77, frame.Horizontal) +
                     frame.TopRight);
  }

  std::string text;
  while (ReadNewsletterLine(input, text)) {
    const std::string blanks = Spaces(75, Length(text));
    if (IsOpenFrame(style)) {
      // Two blanks stand where a closed frame has its side and gap, so the text starts in the
      // third column either way.
      output.WriteLine("  " + colours.Newsletter + text + blanks + " ");
    } else {
      // The border colour is set again after the text because the newsletter colour is still in
      // force there.
      output.WriteLine(colours.Border + frame.Vertical + " " + colours.Newsletter + text + blanks +
                       colours.Border + frame.Vertical);
    }
  }

  if (IsOpenFrame(style)) {
    output.WriteLine(colours.Border + std::string(79, frame.Horizontal));
  } else {
    output.WriteLine(colours.Border + frame.BottomLeft + std::string(77, frame.Horizontal) +
                     frame.BottomRight);
  }
}

// Style 7 ignores the colour settings: its stripes are fixed.
void WritePaper(LineSource& input, LineSink& output, const TNewsConfig& settings) {
  const std::string name = FromNameOf(settings);
  output.WriteLine("@70@| o | From: " + name + Spaces(41, Length(name)) + DateTimeText() +
                   " | o |");
  output.WriteLine("@30@" + PaperRule());

  bool lightGrey = true;
  std::string text;
  while (ReadNewsletterLine(input, text)) {
    // Uncut, a line longer than 68 characters would push the right edge of the sheet out.
    if (text.size() > PaperLineWidth) text.resize(PaperLineWidth);
    output.WriteLine((lightGrey ? "@70@| o | " : "@30@| o | ") + text + Spaces(67, Length(text)) +
                     "| o |");
    lightGrey = !lightGrey;
  }
  // The flag has already flipped, so the closing rule continues the stripes: after three lines
  // (70, 30, 70) it gets 30. The last code keeps the stripe colour from running on into the
  // footer.
  output.WriteLine((lightGrey ? "@70@" : "@30@") + PaperRule() + "@07@");
}

void WriteFooter(LineSink& output) {
  output.WriteLine(CentreText("    @0F@Created by BREVIUM! v" + std::string(VersionText)));
  output.WriteLine("@PAUSE@");
}

}  // namespace

std::size_t NewsletterLineWidth(const TNewsConfig& settings) {
  // A stored style of 9 counts as 1 here, as it does in the writer, and gives 75.
  return ValidBbsStyle(settings.BbsStyle) == 7 ? PaperLineWidth : InputLineWidth;
}

void WriteBbsNewsletter(std::uint16_t style, LineSource& input, LineSink& output,
                        const TNewsConfig& settings) {
  style = ValidBbsStyle(style);
  WriteMacroLines(output, settings);
  if (style == 7) {
    WritePaper(input, output, settings);
  } else {
    WriteFramed(style, input, output, settings);
  }
  WriteFooter(output);
}

}  // namespace brevium
