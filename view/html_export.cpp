#include "html_export.h"

#include <array>
#include <cstdint>

#include "cp437.h"
#include "screen_pages.h"
#include "shown_text.h"
#include "wildcat_decoder.h"

namespace view {
namespace {

constexpr char HexDigits[] = "0123456789abcdef";

// The 16 colours of the VGA text screen, in PC order.
constexpr std::array<std::string_view, 16> VgaColours = {
    "#000", "#00a", "#0a0", "#0aa", "#a00", "#a0a", "#a50", "#aaa",
    "#555", "#55f", "#5f5", "#5ff", "#f55", "#f5f", "#ff5", "#fff"};

// Classes fX and bX give the foreground and background of colour X; the
// page's own colours are the board's light grey on black.
std::string StyleSheet() {
  std::string css =
      "body{margin:1em;background:#000;color:#aaa;"
      "font:16px/1.25 \"DejaVu Sans Mono\",Consolas,monospace}\n"
      "pre{margin:0;font:inherit}\n"
      "hr{width:80ch;margin:1em 0;border:0;border-top:2px dashed #555}\n";
  for (int colour = 0; colour < 16; ++colour) {
    css +=
        std::string(".f") + HexDigits[colour] + "{color:" + std::string(VgaColours[colour]) + "}";
    css += std::string(".b") + HexDigits[colour] +
           "{background:" + std::string(VgaColours[colour]) + "}\n";
  }
  return css;
}

void AppendEscaped(std::string_view utf8, std::string& out) {
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

std::string Head(const std::string& title) {
  std::string head =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  AppendEscaped(dos::ShownText(title), head);
  head += "</title>\n<style>\n" + StyleSheet() + "</style>\n</head>\n<body>\n";
  return head;
}

// The element that starts a run of cells in `attribute`.
std::string SpanFor(std::uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4;
  std::string classes;
  if (foreground != (DefaultAttribute & 0x0F)) classes += std::string("f") + HexDigits[foreground];
  if (background != (DefaultAttribute >> 4)) {
    if (!classes.empty()) classes += ' ';
    classes += std::string("b") + HexDigits[background];
  }
  if (classes.find(' ') != std::string::npos) return "<span class=\"" + classes + "\">";
  return "<span class=" + classes + ">";
}

// Each CP437 byte as the HTML text of its glyph, built once.
const std::array<std::string, 256>& CellTexts() {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> texts;
    for (int b = 0; b < 256; ++b) {
      std::string utf8;
      dos::AppendUtf8(utf8, dos::Cp437ToUnicode(static_cast<std::uint8_t>(b)));
      AppendEscaped(utf8, texts[b]);
    }
    return texts;
  }();
  return table;
}

// One <pre> whose text is the page's rows; cells of one colour share one
// element, across rows too. The line end after <pre> is the one HTML drops,
// so that an empty first row stays.
void AppendPage(const TScreenPage& page, std::string& out) {
  const std::array<std::string, 256>& texts = CellTexts();
  out += "<pre>\n";
  std::uint8_t open = DefaultAttribute;
  for (std::size_t row = 0; row < page.size(); ++row) {
    if (row > 0) out += '\n';
    for (const TCell& cell : page[row]) {
      if (cell.Attribute != open) {
        if (open != DefaultAttribute) out += "</span>";
        if (cell.Attribute != DefaultAttribute) out += SpanFor(cell.Attribute);
        open = cell.Attribute;
      }
      out += texts[cell.Char];
    }
  }
  if (open != DefaultAttribute) out += "</span>";
  out += "</pre>\n";
}

class THtmlWriter final : public TPagedScreen {
 protected:
  void PageDone(const TScreenPage& page, std::string& out) override {
    if (Pages++ > 0) out += "<hr>\n";
    AppendPage(page, out);
  }

 private:
  std::size_t Pages = 0;
};

}  // namespace

std::string HtmlFileOf(std::string_view text, const ExportInfo& info) {
  THtmlWriter writer;
  return Head(info.Title) + DecodeThrough(text, writer, info.Raw) + "</body>\n</html>\n";
}

}  // namespace view
