#include "news_app.h"

#include "change_directory.h"
#include "check_output_path.h"
#include "clock_view.h"
#include "color_dialog.h"
#include "config.h"
#include "create_newsletter.h"
#include "delete_newsletter_files.h"
#include "edit_session.h"
#include "finish_edit.h"
#include "menu.h"
#include "message_box.h"
#include "news_commands.h"
#include "news_menus.h"
#include "open_help.h"
#include "output_names.h"
#include "run_dos_shell.h"
#include "save_config_command.h"
#include "setup_dialog.h"
#include "show_information.h"
#include "style_dialogs.h"

namespace brevium {

namespace {
// Entries 64 to 71, for the help window.
constexpr char HelpColours[] = "\x37\x3F\x3A\x13\x13\x30\x3E\x1E";
constexpr char HelpMonochrome[] = "\x07\x0F\x07\x70\x70\x07\x0F\x70";
}  // namespace

TNewsApp::TNewsApp(tv::TBackend& backend, TNoticeSource notices)
    : tv::TApplication(backend), InstalledHelp(InstalledHelpFiles()), NewsletterFiles(notices) {
  InitViews();
  DisableCommands({tv::cmClose, tv::cmSave, tv::cmSaveAs});
  if (Config.RipEnabled == 0)
    DisableCommands({cmRipSetup});
  else
    EnableCommands({cmRipSetup});
  InstallEditorCallback(*this);
  CreateClipboard(*this);

  tv::TRect r = GetExtent();
  r.A.X = r.B.X - 9;
  r.B.Y = r.A.Y + 1;
  auto clock = std::make_unique<tv::TClockView>(r);
  Clock = clock.get();
  // Never over a menu: hidden while the screen is too narrow for both.
  if (MenuBar) {
    const tv::TMenuBar* bar = MenuBar;
    Clock->RoomFrom = [bar] { return bar->GetItemRect(int(bar->Items->size())).A.X; };
  }
  Insert(std::move(clock));
  Clock->KeepClear();

  // The delete item follows the newsletter files from the first event on.
  WatchOutputPath();
  Backend.WatchDescriptor(NewsletterFiles.Fd(), [this] {
    if (NewsletterFiles.TakeNotices()) ShowDeleteCommand();
  });
}

TNewsApp::~TNewsApp() {
  Backend.WatchDescriptor(-1, {});
  ForgetEditorCallback();
}

std::unique_ptr<tv::TMenuBar> TNewsApp::InitMenuBar(const tv::TRect& bounds) {
  tv::TRect r = bounds;
  r.B.Y = r.A.Y + 1;
  return std::make_unique<tv::TMenuBar>(r, NewsMenu());
}

std::unique_ptr<tv::TStatusLine> TNewsApp::InitStatusLine(const tv::TRect& bounds) {
  tv::TRect r = bounds;
  r.A.Y = r.B.Y - 1;
  return std::make_unique<tv::TStatusLine>(r, NewsStatusDefs());
}

void TNewsApp::GetEvent(tv::TEvent& event) {
  tv::TApplication::GetEvent(event);
  if (event.What == tv::evCommand && event.Message.Command == tv::cmHelp && !HelpBusy)
    OpenHelp(*this, event, InstalledHelp);
  // Only the left button acts on views; the status line has already had
  // its presses.
  if (event.What == tv::evMouseDown && event.Mouse.Buttons != tv::mbLeftButton)
    event.What = tv::evNothing;
}

const tv::TPalette& TNewsApp::GetPalette() const {
  static const tv::TPalette colour =
      tv::StandardAppPalette(tv::apColor) + std::string_view(HelpColours, 8);
  static const tv::TPalette blackWhite =
      tv::StandardAppPalette(tv::apBlackWhite) + std::string_view(HelpMonochrome, 8);
  static const tv::TPalette monochrome =
      tv::StandardAppPalette(tv::apMonochrome) + std::string_view(HelpMonochrome, 8);
  switch (AppPalette) {
    case tv::apBlackWhite: return blackWhite;
    case tv::apMonochrome: return monochrome;
    default: return colour;
  }
}

void TNewsApp::ShowDeleteCommand() { SetCmdState({cmDeleteNewsletter}, NewsletterFiles.Present()); }

void TNewsApp::FollowOutputPath() {
  if (Config.OutputPath.Text() != FollowedPath) WatchOutputPath();
}

// The output directory is watched wherever OutputPath now points.
void TNewsApp::WatchOutputPath() {
  FollowedPath = Config.OutputPath.Text();
  OutputPrefix = OutputPrefixOf(FollowedPath);
  FollowNewsletterFiles();
}

// After anything that may have moved or replaced the directory the
// prefix names: another current directory, a DOS shell, a directory made.
void TNewsApp::FollowNewsletterFiles() {
  NewsletterFiles.Follow(OutputPrefix);
  ShowDeleteCommand();
}

void TNewsApp::HandleEvent(tv::TEvent& event) {
  FollowOutputPath();
  if (event.What == tv::evCommand && event.Message.Command == cmNewsletterEditEnded) {
    FinishNewsletterEdit(*this);
    // The generation has written the files (or failed to).
    FollowNewsletterFiles();
    ClearEvent(event);
  }
  tv::TApplication::HandleEvent(event);
  if (event.What == tv::evCommand) DispatchCommand(event);
}

void TNewsApp::DispatchCommand(tv::TEvent& event) {
  switch (event.Message.Command) {
    case cmCreateNewsletter:
      CreateNewsletter(*this);
      ShowDeleteCommand();  // switched off with the other commands, it follows the files
      break;
    case cmInformation: ShowInformation(*this); break;
    case cmDeleteNewsletter:
      DeleteNewsletterFiles(*this, OutputPrefix);
      FollowNewsletterFiles();
      break;
    case cmSaveConfig: SaveConfigCommand(*this); break;
    case cmFromLabelColor:
    case cmSysopNameColor:
    case cmDateTimeColor:
    case cmBorderColor:
    case cmNewsletterColor:
      ExecuteColorDialog(*this, std::uint16_t(event.Message.Command - cmFromLabelColor + 1));
      Redraw();
      break;
    case cmNewsletterStyle:
      ExecuteBbsStyleDialog(*this);
      Redraw();
      break;
    case cmRipSetup:
      ExecuteRipStyleDialog(*this);
      Redraw();
      break;
    case cmSetup:
      // Whichever button ended the dialog.
      ExecuteSetupDialog(*this);
      CheckOutputPath(*this);
      SetCmdState({cmRipSetup}, IsOn(Config.RipEnabled));
      WatchOutputPath();  // the directory may have been made
      Redraw();
      break;
    case cmShell:
      RunDosShell(*this);
      FollowNewsletterFiles();
      Redraw();
      break;
    case cmChangeDirectory:
      ChangeDirectory(*this);
      FollowNewsletterFiles();
      break;
    default: return;  // not ours: passes through untouched
  }
  ClearEvent(event);
}

void TNewsApp::Idle() {
  // Before the command-set update, which then shows what the check found.
  if (NewsletterFiles.IdleCheck()) ShowDeleteCommand();
  tv::TApplication::Idle();
  if (Clock) Clock->Update();
}

void TNewsApp::OutOfMemory() {
  tv::MessageBox(*this, "Not enough memory for this operation.", tv::mfError | tv::mfOKButton);
}

void TNewsApp::OnTerminate(long) { SaveEditTextOnHangUp(*this); }

}  // namespace brevium
