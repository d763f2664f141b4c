// Find and replace of TEditor. What to look for is asked through
// EditorDialog; an answer of cmCancel leaves everything as it was.
#include <cstring>

#include "editor.h"

namespace tv {

namespace {

// Only ASCII a to z is folded, so bytes from 0x80 up, accented letters among them, must match
// exactly even when case is ignored.
std::uint8_t Upper(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 32) : c;
}

// The capacity must be at least 1, or capacity - 1 wraps round. Longer text is cut: a 4-byte field
// takes "abc" from "abcdef".
void CopyField(char* field, std::size_t capacity, const std::string& text) {
  const std::size_t n = std::min(text.size(), capacity - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

// The length is bounded by the field, so a field filled to its last byte without a zero is still
// read within its size.
std::string FieldText(const char* field, std::size_t capacity) {
  return std::string(field, strnlen(field, capacity));
}

}  // namespace

void TEditor::Find() {
  TFindDialogRec rec{};
  CopyField(rec.Find, sizeof rec.Find, FindStr);
  rec.Options = EditorFlags;
  if (EditorDialog(edFind, &rec) == cmCancel) return;
  FindStr = FieldText(rec.Find, sizeof rec.Find);
  // With efDoReplace off, a repeat by Ctrl+L, which reuses FindStr and these flags, only finds and
  // replaces nothing.
  EditorFlags = static_cast<std::uint16_t>(rec.Options & ~efDoReplace);
  DoSearchReplace();
}

void TEditor::Replace() {
  TReplaceDialogRec rec{};
  CopyField(rec.Find, sizeof rec.Find, FindStr);
  CopyField(rec.Replace, sizeof rec.Replace, ReplaceStr);
  rec.Options = EditorFlags;
  if (EditorDialog(edReplace, &rec) == cmCancel) return;
  FindStr = FieldText(rec.Find, sizeof rec.Find);
  ReplaceStr = FieldText(rec.Replace, sizeof rec.Replace);
  EditorFlags = static_cast<std::uint16_t>(rec.Options | efDoReplace);
  DoSearchReplace();
}

// Looks forward from the cursor to the end of the text, without wrapping round, and selects the
// first match. An empty findStr counts as not found.
bool TEditor::Search(const std::string& findStr, std::uint16_t opts) {
  const TTextBuffer& buf = Model.Text();
  const std::size_t n = findStr.size();
  const std::size_t length = buf.Length();
  if (n == 0 || n > length) return false;
  const bool caseSensitive = (opts & efCaseSensitive) != 0;
  const bool wholeWords = (opts & efWholeWordsOnly) != 0;
  for (std::size_t pos = Model.CursorOffset(); pos + n <= length; ++pos) {
    std::size_t i = 0;
    for (; i < n; ++i) {
      const std::uint8_t a = buf.At(pos + i);
      const auto b = static_cast<std::uint8_t>(findStr[i]);
      if (caseSensitive ? a != b : Upper(a) != Upper(b)) break;
    }
    if (i != n) continue;
    // The start and end of the text count as word borders. For "cat" in "concat cat" the hit at 3
    // fails on the n before it, and the one at 7 stands.
    if (wholeWords && ((pos > 0 && TTextBuffer::IsWordChar(buf.At(pos - 1))) ||
                       (pos + n < length && TTextBuffer::IsWordChar(buf.At(pos + n)))))
      continue;
    // Both are read before Select changes them, because Moved is given the state from before the
    // match.
    const std::size_t oldLine = Model.CursorLine();
    const bool hadSelection = Model.HasSelection();
    Model.Select(pos, pos + n);
    TrackCursor(true);
    Moved(oldLine, hadSelection);
    DrawView();
    return true;
  }
  return false;
}

void TEditor::DoSearchReplace() {
  std::uint16_t answer;
  do {
    // Set anew each round: a failed search or a plain find leaves cmCancel here, which ends the
    // loop even when efReplaceAll is set.
    answer = cmCancel;
    if (!Search(FindStr, EditorFlags)) {
      // A replace-all that ran out of matches has simply finished.
      if ((EditorFlags & (efReplaceAll | efDoReplace)) != (efReplaceAll | efDoReplace))
        EditorDialog(edSearchFailed, nullptr);
    } else if (EditorFlags & efDoReplace) {
      answer = cmYes;
      if (EditorFlags & efPromptOnReplace) {
        TPoint where = MakeGlobal(Cursor);
        answer = EditorDialog(edReplacePrompt, &where);
      }
      if (answer == cmYes) {
        if (!InsertText(ReplaceStr)) answer = cmCancel;
      } else if (answer == cmNo) {
        // Skip this match: search on behind it.
        Model.MoveTo(Model.SelectionEnd(), false);
        DrawView();
        UpdateStatus();
      }
    }
  } while (answer != cmCancel && (EditorFlags & efReplaceAll) != 0);
}

}  // namespace tv
