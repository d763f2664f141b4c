#include "style_newsletter.h"

#include "bbs_writer.h"
#include "clock.h"
#include "config.h"

namespace view::testing {
namespace {

class OneText : public brevium::LineSource {
 public:
  explicit OneText(std::string text) : Text(std::move(text)) {}
  bool ReadLine(std::string& line, std::size_t keep) override {
    if (Done) return false;
    line = Text.substr(0, keep);
    Done = true;
    return true;
  }

 private:
  std::string Text;
  bool Done = false;
};

class Collected : public brevium::LineSink {
 public:
  void Write(std::string_view bytes) override { Text += bytes; }
  std::string Text;
};

}  // namespace

std::string StyleNewsletter(int style, const std::string& text) {
  const dos::FixedClock clock({2024, 3, 7, 9, 5, 4, 0});
  const dos::ScopedClock scoped(clock);
  OneText input(text);
  Collected output;
  brevium::WriteBbsNewsletter(static_cast<std::uint16_t>(style), input, output,
                              brevium::DefaultConfig());
  return output.Text;
}

}  // namespace view::testing
