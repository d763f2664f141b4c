// board_send_dump FILE OUT [BBSNAME]: writes what the board sends a caller
// for FILE to OUT.rip, and for each pause k the bytes sent up to it (and
// the rest of its line) to OUT-k.rip: the inputs from which the RIP
// terminal draws the pictures of the callers' view that the tests keep.
// A colour reset after the last line end, which draws nothing, is left out
// so that the file ends in a line end (the RIP terminal's cursor is then
// turned off for its picture). Not a test.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "board_send.h"

namespace {

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: board_send_dump FILE OUT [BBSNAME]\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  view::TBoardSend sent = view::SendAsBoard(text.str(), argc > 3 ? argv[3] : "BBS");
  if (sent.Bytes.ends_with("\n\x1b[0m")) sent.Bytes.resize(sent.Bytes.size() - 4);
  const std::string out = argv[2];
  Write(out + ".rip", sent.Bytes);
  for (std::size_t k = 0; k < sent.Pauses.size(); ++k) {
    const std::size_t lineEnd = sent.Bytes.find('\n', sent.Pauses[k]);
    const std::size_t end = lineEnd == std::string::npos ? sent.Bytes.size() : lineEnd + 1;
    Write(out + "-" + std::to_string(k + 1) + ".rip", std::string_view(sent.Bytes).substr(0, end));
  }
  return 0;
}
