#pragma once
// The line source and sink the newsletter writers work on, so that they
// know nothing of files: the driver wires them to dos files, tests to
// strings. Failures surface as dos::DosError from the calls.
#include <cstddef>
#include <string>
#include <string_view>

namespace brevium {

// Characters of each working-file line that the newsletters take.
inline constexpr std::size_t InputLineWidth = 75;

class LineSource {
 public:
  virtual ~LineSource() = default;
  // Reads the next line (ended by CR LF or LF alone) into `line`, keeping
  // at most `keep` characters and skipping the rest of a longer line.
  // False at the end of the input.
  virtual bool ReadLine(std::string& line, std::size_t keep) = 0;
};

// The text of one pass: opened by the driver, closed by it after the
// writer is done, so that a failing close is reported like any other.
class TextSource : public LineSource {
 public:
  virtual void Close() = 0;
};

class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void Write(std::string_view bytes) = 0;
  // The text followed by CR LF.
  void WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
  }
};

}  // namespace brevium
