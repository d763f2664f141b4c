/*
 * Emits fixed RIPscrip drawing commands in which only the sender and the date vary. The page
 * headers of styles 2 and 3 open with commands of their own, then call helpers shared by first and
 * following pages, so a change in a helper alters both. Order matters: commands draw over earlier
 * ones and use the styles and copied images set before them.
 */
#include "rip_screens.h"

#include <string>

#include "rip_writer.h"
#include "safe_settings.h"
#include "text_routines.h"

namespace brevium {
namespace {

int Length(std::string_view text) { return static_cast<int>(text.size()); }

// Style 2: lines 2 to 7 of a page header (the system-menu box, title bar,
// title and window body), shared by first and following pages.
void WriteWindowsFrame(LineSink& output) {
  output.WriteLine("!|c0F|R00000L00");
  output.WriteLine("!|R0000000E|R06060F06|c08|L0L010L0E|L010E0L0E|L0H060H08|L06080H08|S0101");
  output.WriteLine(
      "!|B0N00GK0E|S0107|BGM00HR0E|c00|Y00000100|@GT04\x1F|@HE04\x1E|c0F|LGM00HR00|LGM00GM0E");
  output.WriteLine("!|LH700H70E|c08|LGN0EH60E|LH601H60E|LH90EHR0E|LHR01HR0E|c0F");
  output.WriteLine("!|@1904Created by Brevium\\! v3.00");
  // The button style set here (1B) serves the From and date buttons of the first page, until
  // WriteWindowsTextArea sets another.
  output.WriteLine("!|B000GHR8W|1B00000200M00301070F080700000F07000000");
}

// Style 2: lines 10 and 11, the blue text frame and the "Continue" button.
void WriteWindowsTextArea(LineSink& output) {
  output.WriteLine("!|c09|R0A1VHH7X|R0G20HB7R|S0101|F0D3N09|c01|R0G20HB7R");
  // The style must come before the button that uses it. The button's last field, "C^M", is what a
  // click sends: C and a carriage return.
  output.WriteLine("!|1B00000201DU0301070F080700000F07000000|1UES86HF8O1V20<>Continue<>C^M");
}

// Style 3: lines 3 to 10 of a page header, shared by first and following
// pages.
void WritePaperSheet(LineSink& output) {
  // The first three commands paste (1P) the stripe that the caller has just drawn and copied (1C),
  // so they must run before the next 1C replaces it.
  output.WriteLine(
      "!|1P004G000|1P005K000|1P006O000|S0103|B000KHR13|1C000KHR130|1P001O000|1P002S000");
  output.WriteLine(
      "!|1P003W000|1P0050000|1P0064000|1P0078000|c00|W00|=00000001|L0F000F7R|LHD00HD7R");
  output.WriteLine("!|L0F0KHD0K");
  output.WriteLine("!|Y00000100|@0406O|@040QO|@041AO|@041UO|@042EO|@042YO|@043IO|@0442O|@044MO");
  output.WriteLine("!|@0456O|@045QO|@046AO|@046UO|@047EO|1C00000C7R0|1PHE00000");
  output.WriteLine("!|1B00000201DU0300000F080700000F07000000");
  output.WriteLine("!|1UES82H88O1V20<>Continue<>C^M|c0F|@0L81Created by TORVELD\\! v3.00 |c0B");
  output.WriteLine("!|c00");
}

}  // namespace

void WriteStandardScreen(LineSink& output) {
  output.WriteLine("!|*|1K|S0107|B0K0GH87C|S010F|p040K7C0A7K0A080K0G|p040K0G0A08HI08H80G|S0108");
  output.WriteLine("!|p04HI08H80GH87CHI7K|p04HI7KH87C0K7C0A7K|S0100|B0U0OGY74|c08|LH80GGY0O");
  output.WriteLine("!|L0K0G0U0O|L0K7C0U74|LH87CGY74|LH87CHI7K|LH87CHI7K|c0F|LH87CHI7K");
  output.WriteLine(
      "!|1B00000200LC0301000F080700000F07000000|Y01000200|1U0B7RHJ8N0000<>@BBS@ - New\\");
  // The rest of the button label begun above: the trailing backslash joins the two lines, so
  // nothing may come between them.
  output.WriteLine("sletter<>|c01|W0");
  output.WriteLine("!|Y02000500");
  output.WriteLine("!|w05042D0U11|#|#|#");
  output.WriteLine("");
}

void WriteWindowsFirstHeader(LineSink& output, const TNewsConfig& settings) {
  const std::string name = FromNameOf(settings);
  output.WriteLine("!|1K|*|@0000@NOPAUSE@|w0000000010|W00|=00000001|S0107|B00000L0E|c00|R05050G07");
  WriteWindowsFrame(output);
  output.WriteLine("!|1U0S0X9V1J0000<>From: " + name + Spaces(31, Length(name)) + "<>");
  output.WriteLine("!|1UBO0XGJ1J0000<>" + DateTimeText() + "<>");
  WriteWindowsTextArea(output);
}

void WriteWindowsNextHeader(LineSink& output) {
  // The first page's opening without @NOPAUSE@; a change to the drawing commands belongs in both.
  output.WriteLine("!|1K|*|w0000000010|W00|=00000001|S0107|B00000L0E|c00|R05050G07");
  WriteWindowsFrame(output);
  WriteWindowsTextArea(output);
}

void WritePaperFirstHeader(LineSink& output, const TNewsConfig& settings) {
  const std::string name = FromNameOf(settings);
  output.WriteLine("!|1K|*|@0000@NOPAUSE@|w0000000010|S0107|B0000HR0J|1C0000HR0J0|1P0014000");
  output.WriteLine("!|1P0028000|1P003C000");
  WritePaperSheet(output);
  // At y 6 this lies one step of 20 above the first body line, which WritePaged puts at 26 with
  // the same x, "0K". WriteRipText also escapes the name.
  WriteRipText(output, "0K", 6, "From: " + name + Spaces(49, Length(name)) + DateTimeText());
}

void WritePaperNextHeader(LineSink& output) {
  output.WriteLine("!|1K|*|w0000000010|S0107|B0000HR0J|1C0000HR0J0|1P0014000|1P0028000|1P003C000");
  WritePaperSheet(output);
}

}  // namespace brevium
