/*
 * Runs a whole file through one decoder and records the output size at each pause, so each offset
 * marks where the bytes before that wait end.
 */
#include "board_send.h"

#include "wildcat_decoder.h"

namespace view {

TBoardSend SendAsBoard(std::string_view file, std::string_view bbsName) {
  DecodeOptions options;
  options.Output = Target::AnsiFile;
  options.Colours = ColourForm::BoldBlink;
  options.StopAtPauses = true;
  options.WrapColumn = 0;
  options.BbsName = std::string(bbsName);
  TWildcatDecoder decoder(options);
  TBoardSend sent;
  sent.Bytes.reserve(file.size() + file.size() / 8);
  while (!file.empty() && !decoder.EndOfText()) {
    const TWildcatDecoder::FeedResult result = decoder.Feed(file, sent.Bytes);
    // Feed can stop at a pause with input left, so only the used part is dropped.
    file.remove_prefix(result.Used);
    if (result.Paused) sent.Pauses.push_back(sent.Bytes.size());
  }
  decoder.Finish(sent.Bytes);
  return sent;
}

}  // namespace view
