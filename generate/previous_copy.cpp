/*
 * Copies lines from one file to another in large blocks, normalising line ends and cutting long
 * lines. The main loop looks for line ends in each input block, while BlockOutput gathers the
 * pieces to be written. The line state outlives a block, so a line or a CR LF pair may span two
 * reads.
 */
#include "previous_copy.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace brevium {
namespace {

// Collects output in one block and writes it whole.
class BlockOutput {
 public:
  BlockOutput(dos::DosFile& file, std::size_t size)
      : File(file), Block(std::make_unique<char[]>(size)), Size(size) {}

  void Put(const char* data, std::size_t count) {
    while (count > 0) {
      if (Used == Size) Flush();
      const std::size_t n = count < Size - Used ? count : Size - Used;
      std::memcpy(Block.get() + Used, data, n);
      Used += n;
      data += n;
      count -= n;
    }
  }

  // Must follow the last Put, since destroying the object writes nothing.
  void Flush() {
    if (Used > 0) File.Write(Block.get(), Used);
    Used = 0;
  }

 private:
  dos::DosFile& File;
  std::unique_ptr<char[]> Block;
  std::size_t Size;
  std::size_t Used = 0;
};

}  // namespace

void CopyPreviousNewsletter(dos::DosFile& from, dos::DosFile& to, std::size_t keep,
                            std::size_t blockSize) {
  BlockOutput output(to, blockSize);
  const std::unique_ptr<char[]> block = std::make_unique<char[]>(blockSize);
  std::size_t lineLength = 0;  // characters of the current line written so far
  bool inLine = false;         // characters seen since the last line end
  bool crEnded = false;        // the block before ended in a CR: an LF next is its partner

  auto content = [&](const char* data, std::size_t count) {
    // lineLength never exceeds keep, so this cannot wrap. With keep at 255, pieces of 200 and 100
    // characters of one line give 200 and then 55.
    const std::size_t room = keep - lineLength;
    const std::size_t n = count < room ? count : room;
    output.Put(data, n);
    lineLength += n;
    if (count > 0) inLine = true;
  };
  auto endLine = [&] {
    output.Put("\r\n", 2);
    lineLength = 0;
    inLine = false;
  };

  for (;;) {
    const std::size_t got = from.Read(block.get(), blockSize);
    if (got == 0) break;
    const char* p = block.get();
    const char* const end = p + got;
    // Without this, "A" and CR ending one block and LF starting the next would give an extra empty
    // line.
    if (crEnded && *p == '\n') ++p;
    crEnded = false;
    while (p < end) {
      const char* stop = std::find_if(p, end, [](char c) { return c == '\r' || c == '\n'; });
      content(p, static_cast<std::size_t>(stop - p));
      if (stop == end) break;
      endLine();
      p = stop + 1;
      if (*stop != '\r') continue;
      if (p == end)
        crEnded = true;
      else if (*p == '\n')
        ++p;
    }
  }
  // Ends a last line that had no line end; an empty file gets nothing.
  if (inLine) endLine();
  output.Flush();
}

}  // namespace brevium
