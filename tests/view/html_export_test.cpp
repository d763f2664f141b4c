// The HTML page of a display file: its screen in <pre> elements, one per
// page, the colours as classes, a self-contained document.
#include "html_export.h"

#include <gtest/gtest.h>

#include <string>

#include "ansi_export.h"
#include "style_newsletter.h"

namespace view {
namespace {

// What the page holds between <body> and </body>.
std::string BodyOf(const std::string& text, bool raw = false) {
  // The braces fill the export's options in order: the name for the title, then whether macros
  // stay as text.
  const std::string html = HtmlFileOf(text, {"NEWSLTR.BBS", raw});
  const std::size_t start = html.find("<body>\n");
  const std::size_t end = html.find("</body>");
  // The text returned here matches no expected body, so the comparison fails and prints the whole
  // page.
  if (start == std::string::npos || end == std::string::npos) return "no body: " + html;
  // 7 is the length of "<body>" and its line feed.
  return html.substr(start + 7, end - start - 7);
}

// An HTML parser drops one line feed straight after <pre>. The one written here is that one, so a
// page whose first row is empty needs a second, as in Pre("\nTwo").
std::string Pre(const std::string& text) { return "<pre>\n" + text + "</pre>\n"; }

struct Case {
  const char* What;
  std::string Input;
  std::string Body;
  // Last and with a default, so that only the raw case has to name it.
  bool Raw = false;
};

// Grey on black, 07, is the page's own colour and gets no span. A pause starts the new page on the
// row where it stood, so the line end after @PAUSE@ leaves that row empty and Two comes second. In
// the CLREOL case x replaces a, then columns 1 to 79 are cleared, b among them, which gives 79
// blanks on blue. With Raw set, a colour code still colours, and its own text already has the new
// colour.
TEST(HtmlExport, GivesTheBodyOfEachCase) {
  const std::string x80(80, 'x');
  const Case cases[] = {
      {"empty text, one empty page", "", Pre("")},
      {"plain text in the page's colours", "Hi", Pre("Hi")},
      {"foreground", "@0F@Hi", Pre("<span class=ff>Hi</span>")},
      {"foreground and background", "@1E@x@07@y", Pre("<span class=\"fe b1\">x</span>y")},
      {"background alone", "@17@x", Pre("<span class=b1>x</span>")},
      {"bright background", "@9F@x", Pre("<span class=\"ff b9\">x</span>")},
      {"one element for a run across rows", "@0E@ab\r\ncd", Pre("<span class=fe>ab\ncd</span>")},
      {"a new element where the colour changes", "@0E@a@0C@b",
       Pre("<span class=fe>a</span><span class=fc>b</span>")},
      {"pause ends a page", "One\r\n@PAUSE@\r\nTwo", Pre("One") + "<hr>\n" + Pre("\nTwo")},
      {"text after a pause keeps its column", "ab@PAUSE@cd", Pre("ab") + "<hr>\n" + Pre("  cd")},
      {"clear screen at the start", "@CLS@Hi", Pre("Hi")},
      {"clear screen over text ends a page", "One\r\n@CLS@Two", Pre("One") + "<hr>\n" + Pre("Two")},
      {"two pauses make no empty page", "a@PAUSE@@PAUSE@\r\nb", Pre("a") + "<hr>\n" + Pre("\nb")},
      {"empty first rows kept", "\r\n\r\nx", Pre("\n\nx")},
      {"carriage return writes over", "abc\rX", Pre("Xbc")},
      {"wrap at 80 columns", x80 + "yz", Pre(x80 + "\nyz")},
      {"clear to the line's end", "ab\rx@17@@CLREOL@",
       Pre("x<span class=b1>" + std::string(79, ' ') + "</span>")},
      {"markup characters as text", "a<b>&c", Pre("a&lt;b&gt;&amp;c")},
      {"code page 437 as Unicode", "\xC9\xCD\xBB \x01\x7F \xFF", Pre("╔═╗ ☺⌂ \u00A0")},
      {"tabs and positions", "a\tb@POS:12@c", Pre("a       b  c")},
      {"Ctrl+Z ends the text",
       "a\x1A"
       "b",
       Pre("a")},
      {"macros kept as text", "@CLS@@0F@Hi", Pre("@CLS@<span class=ff>@0F@Hi</span>"), true},
  };
  for (const Case& c : cases) EXPECT_EQ(BodyOf(c.Input, c.Raw), c.Body) << c.What;
}

TEST(HtmlExport, IsOneSelfContainedHtml5Document) {
  // The search below covers the whole page, the newsletter's text included, so a sample text with
  // "http" in it would fail the test.
  const std::string html = HtmlFileOf(testing::StyleNewsletter(1, "Hi"), {"NEWSLTR.BBS", false});
  EXPECT_EQ(html.substr(0, 16), "<!DOCTYPE html>\n");
  EXPECT_NE(html.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<title>NEWSLTR.BBS</title>"), std::string::npos);
  EXPECT_NE(html.find("<style>"), std::string::npos);
  // Both lines with their line feeds are 8 bytes each, so nothing may follow the closing tag.
  EXPECT_EQ(html.substr(html.size() - 16), "</body>\n</html>\n");
  // Nothing runs and nothing is fetched.
  for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "http", "<link"})
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
}

// The name goes through the same code page as the text: byte 1B becomes an arrow glyph, since a
// raw control character has no place in a title. The quote is escaped here too.
TEST(HtmlExport, TitleIsTheNameAsText) {
  const std::string html = HtmlFileOf("x", {"a<b>&\"c\x1b.bbs", false});
  EXPECT_NE(html.find("<title>a&lt;b&gt;&amp;&quot;c←.bbs</title>"), std::string::npos);
}

// The digit after f or b is the hex digit of the attribute. Short CSS colours double each digit,
// so #a50 is 170, 85, 0: colour 6 is brown, with half the green of a dark yellow.
TEST(HtmlExport, VgaPaletteInItsStyleSheet) {
  const std::string html = HtmlFileOf("x", {"NEWSLTR.BBS", false});
  const char* rules[] = {
      ".f0{color:#000}",      ".f1{color:#00a}",      ".f6{color:#a50}",
      ".f8{color:#555}",      ".fe{color:#ff5}",      ".ff{color:#fff}",
      ".b1{background:#00a}", ".b9{background:#55f}", ".bf{background:#fff}",
  };
  for (const char* rule : rules) EXPECT_NE(html.find(rule), std::string::npos) << rule;
}

// Colour runs share elements: a long newsletter stays a small file beside
// its ANSI form.
TEST(HtmlExport, TwoThousandLinesStayWithinTwiceTheAnsiFile) {
  // A span round each coloured cell would add at least 22 bytes to it and go far past the limit,
  // so this fails if runs stop sharing an element.
  std::vector<std::string> lines;
  for (int i = 0; i < 2000; ++i)
    lines.push_back("Line " + std::to_string(i) + " of the board's news, with some words.");
  const std::string newsletter = testing::StyleNewsletter(1, lines);
  const std::string html = HtmlFileOf(newsletter, {"NEWSLTR.BBS", false});
  const std::string ansi = AnsiFileOf(newsletter, SauceInfo{});
  EXPECT_LT(html.size(), 2 * ansi.size()) << html.size() << " beside " << ansi.size();
}

}  // namespace
}  // namespace view
