#pragma once
// Strings as line sources and sinks, and the fixed settings and clock of
// the writer tests.
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "clock.h"
#include "config.h"
#include "line_stream.h"

namespace brevium::testing {

// Splits at CR LF or LF alone; a last line without an end still counts.
class StringSource : public TextSource {
 public:
  explicit StringSource(std::string text) : Text(std::move(text)) {}
  bool ReadLine(std::string& line, std::size_t keep) override {
    if (Pos >= Text.size()) return false;
    std::size_t end = Text.find('\n', Pos);
    if (end == std::string::npos) end = Text.size();
    std::size_t stop = end;
    if (stop > Pos && Text[stop - 1] == '\r') --stop;
    line = Text.substr(Pos, std::min(stop - Pos, keep));
    Pos = end + 1;
    return true;
  }
  void Close() override {}

 private:
  std::string Text;
  std::size_t Pos = 0;
};

class StringSink : public LineSink {
 public:
  void Write(std::string_view bytes) override { Text += bytes; }
  std::string Text;
};

// The lines of a writer's output, without their CR LF; fails the test
// when a line ends otherwise.
std::vector<std::string> SplitCrLf(const std::string& text);

// Lines joined with CR LF after each.
std::string JoinCrLf(const std::vector<std::string>& lines);

// 7 March 2024, 09:05:04: "03/07/24" and "09:05:04".
inline dos::DosDateTime TestTime() { return {2024, 3, 7, 9, 5, 4, 0}; }
inline constexpr std::string_view TestDate = "03/07/24";
inline constexpr std::string_view TestClock = "09:05:04";

// What the writers make of `text` with the given settings: the expected
// newsletter files of the driver's tests.
std::string BbsOf(const std::string& text, const TNewsConfig& settings = Config);
std::string RipOf(const std::string& text, const TNewsConfig& settings = Config);

// The defaults with the given name.
TNewsConfig SettingsNamed(std::string_view name);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);

// Where make_golden.py writes the expected files.
std::string GoldenPath(std::string_view name);

}  // namespace brevium::testing
