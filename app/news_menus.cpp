/*
 * Builds the menu tree and the status line as fresh values for the views that TNewsApp creates.
 * The entries carry only command numbers: TNewsApp::DispatchCommand acts on the program's own, and
 * the tv ones are left to the library.
 */
#include "news_menus.h"

#include "commands.h"
#include "news_commands.h"

namespace brevium {

using tv::TMenuItem;
using tv::TSubMenu;

// Tildes enclose the hot letter, which should be unique within its menu: the style item uses t
// because S and N are taken there. DispatchCommand turns a colour command into a dialog number by
// subtracting cmFromLabelColor and adding 1, so From Label gives 1, and renumbering these commands
// changes which colour is edited.
tv::TMenu NewsMenu() {
  return tv::TMenu{{
      TSubMenu("~N~ewsletter", hcNewsletterMenu,
               {TMenuItem("~C~reate a newsletter", cmCreateNewsletter), tv::NewLine(),
                TMenuItem("~D~elete NEWSLTR.(BBS/RIP)", cmDeleteNewsletter)}),
      TSubMenu(
          "~O~ptions", hcOptionsMenu,
          {TSubMenu("~N~ewsletter options", tv::hcNoContext,
                    {TSubMenu("~N~ormal setup", tv::hcNoContext,
                              {TMenuItem("~F~rom Label Color", cmFromLabelColor),
                               TMenuItem("~S~ysop's Name Color", cmSysopNameColor),
                               TMenuItem("~D~ate/Time Color", cmDateTimeColor),
                               TMenuItem("~B~order Color", cmBorderColor),
                               TMenuItem("~N~ewsletter Color", cmNewsletterColor), tv::NewLine(),
                               TMenuItem("S~t~yle of Newsletter", cmNewsletterStyle)}),
                     TMenuItem("~R~ip Graphics setup", cmRipSetup)}),
           TMenuItem("~B~revium! setup", cmSetup), tv::NewLine(),
           TMenuItem("~S~ave Configuration", cmSaveConfig)}),
      TSubMenu(
          "~U~tilities", hcUtilitiesMenu,
          {TMenuItem("~D~OS Shell", cmShell), TMenuItem("~C~hange Directory", cmChangeDirectory)}),
  }};
}

// The single definition spans help contexts 0 to 0xFFFF, so the line stays the same whatever has
// the focus.
std::vector<tv::TStatusDef> NewsStatusDefs() {
  return {tv::TStatusDef{0,
                         0xFFFF,
                         {{"~F1~ Help", tv::kbF1, tv::cmHelp},
                          {"~F5~ Done", tv::kbF5, tv::cmClose},
                          {"~Alt-X~ Exit", tv::kbAltX, tv::cmQuit},
                          {"~Alt-I~ Information", tv::kbAltI, cmInformation},
                          {"~F10~ Menu", tv::kbF10, tv::cmMenu}}}};
}

}  // namespace brevium
