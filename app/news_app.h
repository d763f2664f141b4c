#pragma once
// The application object: menu bar, status line, clock, command states and
// the dispatch of the program's commands.
#include <string>
#include <vector>

#include "newsletter_watch.h"
#include "program.h"

namespace tv {
class TClockView;
}

namespace brevium {

class TNewsApp : public tv::TApplication {
 public:
  // Without file-system notices (tests of the stand-in), the newsletter
  // files are looked at on idle passes instead.
  explicit TNewsApp(tv::TBackend& backend, TNoticeSource notices = TNoticeSource::FileSystem);
  ~TNewsApp() override;

  std::unique_ptr<tv::TMenuBar> InitMenuBar(const tv::TRect& bounds) override;
  std::unique_ptr<tv::TStatusLine> InitStatusLine(const tv::TRect& bounds) override;
  void GetEvent(tv::TEvent& event) override;
  const tv::TPalette& GetPalette() const override;
  void HandleEvent(tv::TEvent& event) override;
  void Idle() override;
  void OutOfMemory() override;
  void OnTerminate(long signal) override;

  tv::TClockView* Clock = nullptr;
  // Formed anew from OutputPath at the start of every event that finds
  // OutputPath changed.
  std::string OutputPrefix;
  // The installed copies of the help file, for when the current directory
  // has none.
  std::vector<std::string> InstalledHelp;

 private:
  TNewsletterWatch NewsletterFiles;
  std::string FollowedPath;  // the OutputPath that OutputPrefix was formed from
  void FollowOutputPath();
  void WatchOutputPath();
  void FollowNewsletterFiles();
  void ShowDeleteCommand();
  void DispatchCommand(tv::TEvent& event);
};

}  // namespace brevium
