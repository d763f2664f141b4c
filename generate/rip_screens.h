#pragma once
// The fixed RIPscrip scenes around the newsletter text: the bevelled
// frame of style 1 and the page headers of styles 2 and 3.
#include "config.h"
#include "line_stream.h"

namespace brevium {

// Style 1: the frame and its text window, then the empty line after the
// scene; the BBS newsletter follows it.
void WriteStandardScreen(LineSink& output);

// Style 2, a desktop window: the first page shows "From" and the date.
void WriteWindowsFirstHeader(LineSink& output, const TNewsConfig& settings);
void WriteWindowsNextHeader(LineSink& output);

// Style 3, computer paper: the first page carries the "From" line.
void WritePaperFirstHeader(LineSink& output, const TNewsConfig& settings);
void WritePaperNextHeader(LineSink& output);

}  // namespace brevium
