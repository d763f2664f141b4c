#pragma once
// Carries out RIPscrip commands on a 640x350 screen, as a RIP terminal
// shows them. Nothing is read from or written to files: icons and scene
// files are left out, host commands are kept only as mouse fields.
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

struct TMouseField {
  TRect area;  // screen coordinates
  std::string hostCommand;
};

class TRipRenderer {
 public:
  // Mouse fields and buttons together, as RIP terminals keep them.
  static constexpr std::size_t kMaxMouseFields = 128;

  // `fonts`, when given, outlives the renderer.
  explicit TRipRenderer(const TRipFonts* fonts = nullptr);
  TRipRenderer(const TRipRenderer&) = delete;
  TRipRenderer& operator=(const TRipRenderer&) = delete;

  void Execute(const TRipCommand& command);
  const TRipImage& Image() const { return image_; }
  const std::vector<TMouseField>& MouseFields() const { return mouseFields_; }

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
  void SetViewport(const std::vector<int>& n);
  std::vector<TPoint> Points(const std::vector<int>& n) const;
  TOutline Outline() const { return {colour_, lineStyle_, writeMode_}; }
  TOutline CurveOutline() const;

  const TRipFonts* fonts_ = nullptr;
  TRipImage image_;
  TBgiCanvas canvas_;
  bool viewportDefined_ = true;
  TTextWindow textWindow_;
  int colour_ = 15;
  TFillStyle fill_;
  TLineStyle lineStyle_;
  TWriteMode writeMode_ = TWriteMode::Copy;
  TTextStyle textStyle_;
  TPoint position_;
  TClipboard clipboard_;
  TButtonStyle buttonStyle_;
  std::vector<TMouseField> mouseFields_;
  // The formatted text region: its area and the top of its next line.
  bool inTextRegion_ = false;
  TRect textRegion_;
  int textRegionY_ = 0;
};

// The screen after a whole scene, in the terminal's fonts where given.
TRipImage RenderRip(std::string_view scene, const TRipFonts* fonts = nullptr);

}  // namespace rip
