/*
 * Writes a newsletter in memory under a fixed clock, so that the date and time in it do not change
 * from run to run. Lines hands the strings to the writer and Collected gathers the bytes. The
 * single-text form calls the other with a one-line vector.
 */
#include "style_newsletter.h"

#include "bbs_writer.h"
#include "clock.h"
#include "config.h"

namespace view::testing {
namespace {

class Lines : public brevium::LineSource {
 public:
  explicit Lines(const std::vector<std::string>& lines) : Text(lines) {}
  bool ReadLine(std::string& line, std::size_t keep) override {
    if (Next == Text.size()) return false;
    // A longer line is cut to keep bytes; its tail is dropped, not returned by the next call.
    line = Text[Next++].substr(0, keep);
    return true;
  }

 private:
  const std::vector<std::string>& Text;
  std::size_t Next = 0;
};

class Collected : public brevium::LineSink {
 public:
  void Write(std::string_view bytes) override { Text += bytes; }
  std::string Text;
};

}  // namespace

std::string StyleNewsletter(int style, const std::string& text) {
  return StyleNewsletter(style, std::vector<std::string>{text});
}

std::string StyleNewsletter(int style, const std::vector<std::string>& lines) {
  const dos::FixedClock clock({2024, 3, 7, 9, 5, 4, 0});
  const dos::ScopedClock scoped(clock);
  Lines input(lines);
  Collected output;
  brevium::WriteBbsNewsletter(static_cast<std::uint16_t>(style), input, output,
                              brevium::DefaultConfig());
  return output.Text;
}

}  // namespace view::testing
