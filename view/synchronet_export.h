#pragma once
// A Wildcat! display text with Synchronet's Ctrl-A codes, as its display
// files (.msg, .asc) use them: ^AK ^AB ^AG ^AC ^AR ^AM ^AY ^AW the
// foreground, ^AH bright, ^A0-^A7 the background, ^AI blink (a bright
// background where the terminal shows one), ^AN normal, ^AL clear screen,
// ^A> clear to the line's end, ^AP pause.
#include <string>
#include <string_view>

#include "text_export.h"

namespace view {

std::string SynchronetFileOf(std::string_view text, const ExportInfo& info);

}  // namespace view
