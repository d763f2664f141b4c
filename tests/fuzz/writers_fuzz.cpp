// The BBS and RIP writers on any settings record and any text: no crash,
// no overrun, and every line of their output ended by CR LF.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "bbs_writer.h"
#include "clock.h"
#include "config.h"
#include "rip_writer.h"

namespace {

class TextLines : public brevium::LineSource {
 public:
  explicit TextLines(std::string_view text) : Text(text) {}
  bool ReadLine(std::string& line, std::size_t keep) override {
    if (Pos >= Text.size()) return false;
    std::size_t end = Text.find('\n', Pos);
    if (end == std::string_view::npos) end = Text.size();
    std::size_t stop = end;
    if (stop > Pos && Text[stop - 1] == '\r') --stop;
    line.assign(Text.substr(Pos, std::min(stop - Pos, keep)));
    Pos = end + 1;
    return true;
  }

 private:
  std::string_view Text;
  std::size_t Pos = 0;
};

class Collected : public brevium::LineSink {
 public:
  void Write(std::string_view bytes) override { Text += bytes; }
  std::string Text;
};

// A CR inside a line of the newsletter text is kept, as the text file
// holds it; one not followed by LF anywhere else is the writer's own.
bool HasBareCr(std::string_view bytes) {
  for (std::size_t at = bytes.find('\r'); at != std::string_view::npos;
       at = bytes.find('\r', at + 1))
    if (at + 1 == bytes.size() || bytes[at + 1] != '\n') return true;
  return false;
}

void CheckLineEnds(const std::string& output, const char* writer, bool textHasBareCr) {
  for (std::size_t at = output.find('\n'); at != std::string::npos;
       at = output.find('\n', at + 1)) {
    if (at == 0 || output[at - 1] != '\r') {
      std::fprintf(stderr, "the %s writer ended a line without CR at byte %zu\n", writer, at);
      std::abort();
    }
  }
  if (!textHasBareCr && HasBareCr(output)) {
    std::fprintf(stderr, "the %s writer put a CR inside a line\n", writer);
    std::abort();
  }
  if (!output.empty() && output.back() != '\n') {
    std::fprintf(stderr, "the %s writer left its last line open\n", writer);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const dos::FixedClock clock({2024, 3, 7, 9, 5, 4, 0});
  static const dos::ScopedClock fixed(clock);
  // The first bytes are the settings record (the rest of it zero, as a
  // short settings file leaves it), the others the newsletter text.
  brevium::TNewsConfig settings{};
  const std::size_t head = std::min(size, sizeof settings);
  std::memcpy(&settings, data, head);
  const std::string_view text(reinterpret_cast<const char*>(data) + head, size - head);

  TextLines bbsText(text);
  Collected bbs;
  brevium::WriteBbsNewsletter(settings.BbsStyle, bbsText, bbs, settings);
  CheckLineEnds(bbs.Text, "BBS", HasBareCr(text));

  TextLines ripText(text);
  Collected rip;
  brevium::WriteRipNewsletter(settings.RipStyle, ripText, rip, settings);
  CheckLineEnds(rip.Text, "RIP", HasBareCr(text));
  return 0;
}
