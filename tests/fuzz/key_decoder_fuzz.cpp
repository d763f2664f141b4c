// The key decoder on any bytes: no crash, no overrun, and the same events
// whether the bytes arrive at once or one by one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "key_decoder.h"

namespace {

// Long after the last byte: every waiting Esc and cut sequence resolved.
constexpr std::int64_t Later = 1'000'000;

std::vector<tv::TEvent> Events(tv::TKeyDecoder& decoder) {
  decoder.Tick(Later);
  std::vector<tv::TEvent> events;
  for (tv::TEvent e; decoder.Pop(e);) events.push_back(e);
  return events;
}

bool Same(const tv::TEvent& a, const tv::TEvent& b) {
  return a.What == b.What && a.KeyDown.KeyCode == b.KeyDown.KeyCode &&
         a.KeyDown.CharCode == b.KeyDown.CharCode && a.KeyDown.ShiftState == b.KeyDown.ShiftState &&
         a.Mouse.Where.X == b.Mouse.Where.X && a.Mouse.Where.Y == b.Mouse.Where.Y &&
         a.Mouse.Buttons == b.Mouse.Buttons && a.Mouse.EventFlags == b.Mouse.EventFlags &&
         a.Mouse.ShiftState == b.Mouse.ShiftState && a.Mouse.Wheel == b.Mouse.Wheel &&
         a.Paste == b.Paste;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the terminal: UTF-8 or Latin-1, rxvt or not.
  const tv::TKeyDecoder::Options options{(data[0] & 1) != 0, (data[0] & 2) != 0};
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  tv::TKeyDecoder whole(options);
  whole.Feed(bytes, 0);
  const std::vector<tv::TEvent> atOnce = Events(whole);

  tv::TKeyDecoder single(options);
  for (std::size_t i = 0; i < bytes.size(); ++i) single.Feed(bytes.substr(i, 1), 0);
  const std::vector<tv::TEvent> oneByOne = Events(single);

  bool same = atOnce.size() == oneByOne.size();
  for (std::size_t i = 0; same && i < atOnce.size(); ++i) same = Same(atOnce[i], oneByOne[i]);
  if (!same) {
    std::fprintf(stderr, "the decoder gave %zu events at once, %zu byte by byte\n", atOnce.size(),
                 oneByOne.size());
    std::abort();
  }
  return 0;
}
