#pragma once
// The newsletter text held in memory as the text of a pass, split into
// lines exactly as the working file would be: what a save would generate.
#include <string_view>

#include "file.h"
#include "line_stream.h"

namespace brevium {

// `text` must outlive the source.
class MemoryTextSource : public TextSource {
 public:
  explicit MemoryTextSource(std::string_view text) : Reader(text) {}
  bool ReadLine(std::string& line, std::size_t keep) override {
    return Reader.ReadLine(line, keep);
  }
  void Close() override {}

 private:
  dos::TextReader Reader;
};

}  // namespace brevium
