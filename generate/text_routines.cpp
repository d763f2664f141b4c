/*
 * Builds the short pieces of text the writers put into their lines: padding, centred text, dates,
 * colour codes and base-36 numbers, and reads input lines with their TABs expanded. Nothing is
 * kept between calls. The clock routines each take a fresh reading, so DateText followed by
 * TimeText can belong to two different moments.
 */
#include "text_routines.h"

#include "clock.h"

namespace brevium {
namespace {

constexpr std::string_view Digits36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// n with a leading "0" when it has one digit.
std::string TwoDigits(int n) {
  std::string text = std::to_string(n);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string Spaces(int hi, int lo) {
  if (lo > hi) return {};
  return std::string(static_cast<std::size_t>(hi - lo + 1), ' ');
}

std::string ExpandTabs(std::string_view text) {
  constexpr std::size_t TabWidth = 8;
  std::string expanded;
  expanded.reserve(text.size());
  for (char c : text) {
    // The length so far is the current column: after 3 characters a TAB adds 5 blanks, at column 8
    // a full 8, never none.
    if (c == '\t')
      expanded.append(TabWidth - expanded.size() % TabWidth, ' ');
    else
      expanded += c;
  }
  return expanded;
}

bool ReadNewsletterLine(LineSource& input, std::string& line) {
  // Expanding only lengthens, so the first InputLineWidth characters hold
  // every column that is kept.
  if (!input.ReadLine(line, InputLineWidth)) return false;
  if (line.find('\t') == std::string::npos) return true;
  line = ExpandTabs(line);
  if (line.size() > InputLineWidth) line.resize(InputLineWidth);
  return true;
}

std::string CentreText(std::string_view s) {
  // Signed, so that long text gives a negative count and not a huge wrapped one: 10 characters get
  // 34 blanks, 80 give -1 and so none.
  const long blanks = 39 - static_cast<long>(s.size() / 2);
  std::string result;
  if (blanks > 0) result.assign(static_cast<std::size_t>(blanks), ' ');
  result += s;
  return result;
}

namespace {

std::string DateOf(const dos::DosDateTime& t) {
  const std::string year = std::to_string(t.Year);
  // 1996 ends as 96; a one-digit year gives an empty end, because substr throws when its start
  // lies past the text.
  return TwoDigits(t.Month) + "/" + TwoDigits(t.Day) + "/" +
         year.substr(year.size() < 2 ? year.size() : 2);
}

std::string TimeOf(const dos::DosDateTime& t) {
  return TwoDigits(t.Hour) + ":" + TwoDigits(t.Minute) + ":" + TwoDigits(t.Second);
}

}  // namespace

std::string DateText() { return DateOf(dos::CurrentClock().Now()); }

std::string TimeText() { return TimeOf(dos::CurrentClock().Now()); }

std::string DateTimeText() {
  const dos::DosDateTime now = dos::CurrentClock().Now();
  return DateOf(now) + " - " + TimeOf(now);
}

std::string ColourCode(unsigned n) {
  static constexpr std::string_view Hex = "0123456789ABCDEF";
  std::string code = "@0";
  code += Hex[n & 0x0F];
  code += '@';
  return code;
}

std::string MegaNum2(unsigned n) {
  n %= 36 * 36;
  std::string text;
  // n is below 1296 here, so both indexes stay within 0..35: 47 gives 1 and 11, written "1B".
  text += Digits36[n / 36];
  text += Digits36[n % 36];
  return text;
}

}  // namespace brevium
