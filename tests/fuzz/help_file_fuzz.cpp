// libFuzzer entry for the help file reader: any bytes as a help file, every
// topic its index names read and laid out at a width taken from the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "help_file.h"
#include "help_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const tv::THelpFile file(bytes);
  const int width = size > 0 ? 1 + data[size - 1] % 80 : 46;
  for (std::uint16_t context : file.Contexts()) {
    if (const auto topic = file.ReadTopic(context)) {
      const std::string text = topic->Text();
      for (const tv::THelpLine& line : tv::LayOutTopic(*topic, width))
        if (line.Start + line.Length > text.size()) __builtin_trap();
      for (const tv::THelpCrossRef& ref : topic->CrossRefs)
        if (ref.Offset < 1 || std::size_t(ref.Offset) - 1 + ref.Length > text.size())
          __builtin_trap();
    }
  }
  return 0;
}
