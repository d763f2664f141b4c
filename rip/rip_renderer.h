#pragma once
// Carries out RIPscrip commands on a 640x350 screen, as a RIP terminal
// shows them. Nothing is read from or written to files: fonts come in
// read, icons through a reader the caller gives (without one they are left
// out), scene files are left out, host commands are kept only as mouse
// fields.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bgi_canvas.h"
#include "graphics_text.h"
#include "rip_button.h"
#include "rip_command.h"
#include "rip_image.h"
#include "text_window.h"

namespace rip {

// Gives the bytes of an icon file of the terminal's icon folder by its
// name ("BATTERY.ICN"), or nothing when there is none.
using TIconReader = std::function<std::optional<std::string>(const std::string& name)>;

struct TMouseField {
  TRect Area;  // screen coordinates
  std::string HostCommand;
};

class TRipRenderer {
 public:
  // Mouse fields and buttons together, as RIP terminals keep them.
  static constexpr std::size_t MaxMouseFields = 128;

  // `fonts` and `icons`, when given, outlive the renderer.
  explicit TRipRenderer(const TRipFonts* fonts = nullptr, const TIconReader* icons = nullptr);
  TRipRenderer(const TRipRenderer&) = delete;
  TRipRenderer& operator=(const TRipRenderer&) = delete;

  void Execute(const TRipCommand& command);
  const TRipImage& Image() const { return Screen; }
  const std::vector<TMouseField>& MouseFields() const { return Fields; }

 private:
  void Reset();
  void StartDrawing();
  bool DrawWindow(const std::string& name, const std::vector<int>& n, const std::string& text);
  bool DrawStyle(const std::string& name, const std::vector<int>& n);
  bool DrawShape(const std::string& name, const std::vector<int>& n);
  bool DrawCurve(const std::string& name, const std::vector<int>& n);
  bool DrawButtonsAndImages(const std::string& name, const std::vector<int>& n,
                            const std::string& text);
  bool DrawTextRegion(const std::string& name, const std::vector<int>& n, const std::string& text);
  void DrawTextAt(TPoint at, std::string_view text);
  void DrawRegionLine(bool justify, std::string_view text);
  void AddMouseField(TRect viewportArea, std::string hostCommand);
  // The icon of a name, read once; null when it cannot be had.
  const TClipboard* Icon(const std::string& name);
  void SetViewport(const std::vector<int>& n);
  std::vector<TPoint> Points(const std::vector<int>& n) const;
  TOutline Outline() const { return {Colour, LineStyle, WriteMode}; }
  TOutline CurveOutline() const;

  const TRipFonts* Fonts = nullptr;
  const TIconReader* Icons = nullptr;
  std::map<std::string, std::optional<TClipboard>> IconCache;
  TRipImage Screen;
  TBgiCanvas Canvas;
  bool ViewportDefined = true;
  TTextWindow TextWindow;
  int Colour = 15;
  TFillStyle Fill;
  TLineStyle LineStyle;
  TWriteMode WriteMode = TWriteMode::Copy;
  TTextStyle TextStyle;
  TPoint Position;
  TClipboard Clipboard;
  TButtonStyle ButtonStyle;
  std::vector<TMouseField> Fields;
  // The formatted text region: its area and the top of its next line.
  bool InTextRegion = false;
  TRect TextRegion;
  int TextRegionY = 0;
};

// The screen after a whole scene, in the terminal's fonts and with its
// icons where given.
TRipImage RenderRip(std::string_view scene, const TRipFonts* fonts = nullptr,
                    const TIconReader* icons = nullptr);

}  // namespace rip
