#pragma once
// TEditor: a view that edits a text of up to 65520 CP437 bytes, with
// scroll bars, a line:column indicator, the clipboard, and undo step by
// step through the edit's changes (Ctrl+Z or Alt+Backspace) with redo
// (Ctrl+R). Whatever it needs to ask the user goes through EditorDialog.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "edit_model.h"
#include "view.h"

namespace tv {

class TScrollBar;
class TIndicator;

// The requests of EditorDialog (the `dialog` argument).
enum : int {
  edOutOfMemory = 0,
  edReadError = 1,     // info: the file name, a NUL-terminated CP437 text
  edWriteError = 2,    // info: the file name
  edCreateError = 3,   // info: the file name
  edSaveModify = 4,    // info: the file name; cmYes, cmNo or cmCancel
  edSaveUntitled = 5,  // info: the file name (empty)
  edSaveAs = 6,        // info: a char[80] holding the name, to be filled in
  edFind = 7,          // info: TFindDialogRec*
  edSearchFailed = 8,
  edReplace = 9,         // info: TReplaceDialogRec*
  edReplacePrompt = 10,  // info: TPoint*, the cursor on the screen; cmYes, cmNo, cmCancel
};

// TEditor::EditorFlags
enum : std::uint16_t {
  efCaseSensitive = 0x0001,
  efWholeWordsOnly = 0x0002,
  efPromptOnReplace = 0x0004,
  efReplaceAll = 0x0008,
  efDoReplace = 0x0010,
  efBackupFiles = 0x0100,
};

// The editor's own broadcast: a file editor's name changed.
enum : std::uint16_t { cmUpdateTitle = 300 };

struct TFindDialogRec {
  char Find[81];
  std::uint16_t Options;
};

struct TReplaceDialogRec {
  char Find[81];
  char Replace[81];
  std::uint16_t Options;
};

using TEditorDialog = std::uint16_t (*)(int dialog, void* info);

// The default answer to every request: cmCancel.
std::uint16_t DefEditorDialog(int dialog, void* info);

class TEditor : public TView {
 public:
  TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
          TIndicator* indicator);
  ~TEditor() override;

  // Process-wide: the program's answer to the editor's questions, the
  // editor that serves as the clipboard, the option bits, the last search.
  static TEditorDialog EditorDialog;
  static TEditor* Clipboard;
  static std::uint16_t EditorFlags;
  static std::string FindStr;
  static std::string ReplaceStr;
  // All of the above as at the start of the process.
  static void ResetSharedState();

  TEditModel Model;
  bool& Modified = Model.Modified;
  bool& CanUndo = Model.CanUndo;
  bool IsValid = true;     // false when the text could not be had
  TScrollBar* HScrollBar;  // back links to the window's views
  TScrollBar* VScrollBar;
  TIndicator* Indicator;
  TPoint Delta;  // the column and line at the top left corner
  TPoint Limit;  // the columns and lines there are to scroll over
  // Where the owner wants lines to end: text from this column on (counted
  // from 0, TABs expanded) is drawn in the editor's third colour. Asked at
  // every draw, so it may follow settings; none when empty or below 1.
  std::function<int()> MarginColumn;
  // Told after each change of the text by an edit (typing, deleting,
  // the clipboard, undo); not by SetText.
  std::function<void()> OnTextChanged;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;
  bool Valid(std::uint16_t command) override;
  const TPalette& GetPalette() const override;

  bool IsClipboard() const { return Clipboard == this; }

  // The whole text; SetText replaces it (not modified, no undo). False
  // when it does not fit.
  std::string GetText() const { return Model.Text().Text(); }
  bool SetText(std::string_view text);

  // Inserts at the cursor (replacing the selection) as one undo unit;
  // asks edOutOfMemory and changes nothing when it does not fit.
  bool InsertText(std::string_view text);
  // Inserts the selected text of another editor (the whole text of the
  // clipboard), then selects it when `selectText`.
  bool InsertFrom(TEditor* editor, bool selectText);
  bool ClipCopy();
  void ClipCut();
  void ClipPaste();
  void Undo();
  void Redo();
  void DeleteSelect() {
    Model.DeleteSelection();
    Changed();
  }
  void Find();
  void Replace();
  // Searches again with FindStr, ReplaceStr and EditorFlags.
  void DoSearchReplace();

  // Scrolls so the cursor is inside the view.
  void TrackCursor(bool center);
  void ScrollTo(int x, int y);
  // Commands that depend on selection, clipboard and undo.
  void UpdateCommands();
  // Shows the cursor, the scroll bars and the indicator as they now are
  // (after Modified or the text was changed from outside).
  void UpdateStatus();

 protected:
  // After an edit: redraw what changed, then the cursor and the bars.
  void Changed();
  // After a cursor move: redraw the old and new selection rows.
  void Moved(std::size_t oldLine, bool hadSelection);

 private:
  bool HandleKey(TEvent& event);
  void HandleQuickKey(std::uint16_t key, bool shift);
  bool MoveByKey(std::uint16_t key, bool shift);
  bool EditByKey(std::uint16_t key);
  void HandleMouse(TEvent& event);
  void MoveCursor(TMove move, bool select, long lines = 1);
  void TypeChar(std::uint8_t ch);
  void RunEdit(bool ok);
  void TakeStep(bool (TEditModel::*step)());  // an undo or a redo
  std::size_t PosOfLine(long line);
  std::size_t PosAt(TPoint local);
  void DrawLines(int firstRow, int rows);  // writes them now
  void DrawRows(int firstRow, int rows);   // asks for them to be drawn
  bool Search(const std::string& findStr, std::uint16_t opts);
  void SetCommand(std::uint16_t command, bool enable);

  // Scrolled as near to `home` as keeps the cursor in view.
  TPoint NearestShowingCursor(TPoint home) const;
  bool CursorInView() const;

  // Where the text was scrolled before the view shrank, and the view's
  // size then: each resize scrolls back as near to it as the cursor
  // allows, until the view has that size again.
  struct TScrollHome {
    TPoint Delta;
    TPoint Size;
  };
  std::optional<TScrollHome> ScrollHome;

  std::uint16_t KeyPrefix = 0;  // Ctrl+Q waiting for its second key
  std::size_t TopPos = 0;       // the text position of line Delta.Y ...
  long TopLine = -1;            // ... known for this line (-1: unknown)
  bool UpdatingBars = false;
};

}  // namespace tv
