/*
 * Carries text between strings and the newsletter writers, so that tests can compare whole outputs
 * or single lines. The two writer helpers take the style from the settings they are given, and
 * files are read and written as raw bytes so that line ends survive.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include "bbs_writer.h"
#include "rip_writer.h"

namespace brevium::testing {

std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) {
      // A non-fatal failure, because googletest's fatal ones need a function returning void. The
      // rest of the text is still returned.
      ADD_FAILURE() << "text does not end in CR LF: " << text.substr(pos);
      lines.push_back(text.substr(pos));
      break;
    }
    const std::string line = text.substr(pos, end - pos);
    // The split is at CR LF only, so "a\nb\r\n" arrives here as one line and fails.
    EXPECT_EQ(line.find('\n'), std::string::npos) << "bare LF in line: " << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << "bare CR in line: " << line;
    lines.push_back(line);
    pos = end + 2;
  }
  return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string BbsOf(const std::string& text, const TNewsConfig& settings) {
  StringSource input(text);
  StringSink output;
  WriteBbsNewsletter(settings.BbsStyle, input, output, settings);
  return output.Text;
}

std::string RipOf(const std::string& text, const TNewsConfig& settings) {
  StringSource input(text);
  StringSink output;
  WriteRipNewsletter(settings.RipStyle, input, output, settings);
  return output.Text;
}

TNewsConfig SettingsNamed(std::string_view name) {
  TNewsConfig settings = DefaultConfig();
  settings.FromName.Set(name);
  return settings;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string GoldenPath(std::string_view name) {
  return std::string(GENERATE_GOLDEN_DIR) + "/" + std::string(name);
}

}  // namespace brevium::testing
