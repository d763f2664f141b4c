#pragma once
// An application in the headless backend with one edit window over the
// desktop, an optional hidden clipboard window, and a recording editor
// callback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cp437.h"
#include "edit_window.h"
#include "headless_backend.h"
#include "program.h"

namespace tv::testing {

struct EditorRequest {
  int Dialog;
  std::string Name;  // the file name for the file requests
};

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    Requests().clear();
    Answer() = cmCancel;
    TEditor::ResetSharedState();
    TEditor::EditorDialog = &Record;
    App.InitViews();
  }
  ~EditorTest() override { TEditor::ResetSharedState(); }

  static std::vector<EditorRequest>& Requests() {
    static std::vector<EditorRequest> r;
    return r;
  }
  static std::uint16_t& Answer() {
    static std::uint16_t a = cmCancel;
    return a;
  }
  static std::uint16_t Record(int dialog, void* info) {
    std::string name;
    if (info && dialog >= edReadError && dialog <= edSaveUntitled)
      name = static_cast<const char*>(info);
    Requests().push_back({dialog, name});
    return Answer();
  }

  TEditWindow* OpenWindow(const std::string& fileName) {
    auto w = std::make_unique<TEditWindow>(App.DeskTop->GetExtent(), fileName, wnNoNumber);
    TEditWindow* win = w.get();
    App.DeskTop->Insert(std::move(w));
    return win;
  }

  // A hidden clipboard window, as the program makes one at start-up.
  void MakeClipboard() {
    auto w = std::make_unique<TEditWindow>(App.DeskTop->GetExtent(), "", wnNoNumber);
    w->Hide();
    ClipWindow = w.get();
    App.DeskTop->Insert(std::move(w));
    TEditor::Clipboard = ClipWindow->Editor;
    ClipWindow->Editor->CanUndo = false;
  }

  // Runs the event loop until the script is used up, then shows the screen.
  void Run() {
    while (!Backend.ScriptEmpty()) App.RunPass();
    App.FlushScreen();
  }

  void Type(std::string_view utf8) {
    Backend.PushText(utf8);
    Run();
  }
  void Key(std::uint16_t key, std::uint8_t shift = 0) {
    Backend.PushKey(key, 0, shift);
    Run();
  }

  // Columns of a screen row as UTF-8.
  std::string Text(int x, int y, int len) const {
    std::string out;
    for (int i = 0; i < len; ++i) dos::AppendUtf8(out, dos::Cp437ToUnicode(Backend.Char(x + i, y)));
    return out;
  }
  // A row of the editor's area, as UTF-8.
  std::string EditorRow(const TEditor* ed, int row, int len = -1) const {
    const TPoint at = ed->MakeGlobal({0, row});
    return Text(at.X, at.Y, len < 0 ? ed->Size.X : len);
  }

  THeadlessBackend Backend{80, 25};
  TApplication App{Backend};
  TEditWindow* ClipWindow = nullptr;
};

}  // namespace tv::testing
