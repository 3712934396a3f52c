// The artist window "TKromaArtistF" (Image > Quick > Quick Artist...): a
// fixed function of two variables sampled on a 100 x 100 grid over the
// rectangle the bars give, shown as a colour plot (flat, smooth or contour
// lines, three colour maps) that the mouse zooms into; Use paints the whole
// plot, title included, as the image.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "shapes/ColorPlot.h"

namespace kroma {
namespace {

// The sine, 0 for arguments too large to mean anything.
double BoundedSin(double v) { return std::fabs(v) >= 9.223372036854775808e18 ? 0.0 : std::sin(v); }

// Two damped ripples plus a fast wave. Each ripple is sin(r)/(r + 0.1), where r is the distance to
// (0, 2) or to (6, 0). The added 0.1 keeps the divisor at least 0.1, so the centre of a ripple
// gives 0 instead of dividing by zero.
double ArtistFunction(double x, double y) {
  const double r1 = std::sqrt(x * x + (y - 2) * (y - 2)), r2 = std::sqrt((x - 6) * (x - 6) + y * y);
  // The exponent grows with the distance from (5, 0). At x = -20, y = 20 it is 45, and exp(45) is
  // about 3.5e19, past BoundedSin's bound, so that term adds 0 there.
  return 4 * BoundedSin(r1) / (r1 + 0.1) + 9 * BoundedSin(r2) / (r2 + 0.1) +
         BoundedSin(std::exp(std::fabs(x - 5) + std::fabs(y)));
}

// Button names indexed in the same order as the types[] and maps[] arrays below. ShowPlot matches
// a button to the plot's state only through this shared order.
constexpr const char* kTypes[] = {"tbFlat", "tbInterp", "tbContour"};
constexpr const char* kMaps[] = {"tbLine", "tbRandom", "tbSpectr"};
// Face colour of the button for the current type or colour map. Every other button gets clNone.
constexpr TColor kDown = RGB(166, 202, 240);

// The window owns one TColorPlot. Each control changes the plot and then repaints it through
// ShowPlot.
class TKromaArtistF : public TToolWindow {
 public:
  explicit TKromaArtistF(TKromaF& f) : TToolWindow("TKromaArtistF", "Kroma Artist"), f_(f) {
    StayOnTop = true;
    // Set before the first ShowPlot so that the first paint already uses the window's face colour.
    plot_.SetColorImageFon(clBtnFace);
    Add({.Name = "Pcolor1", .Kind = TControlKind::Picture}).OnMouse =
        [this](TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) {
          Pcolor1Mouse(phase, x, y, button, shift);
        };
    // Returns the control so that a caller can attach OnChange. The four range bars get none, so
    // they take effect only when Show samples again.
    const auto bar = [this](const char* name, const char* caption, int lo, int hi, int at) -> TToolControl& {
      return Add(RangeControl(TControlKind::ScrollBar, name, caption, lo, hi, at));
    };
    bar("xmaxbar", "XMax", -20, 20, 10);
    bar("xminbar", "XMin", -20, 20, -10);
    bar("ymaxbar", "YMax", -20, 20, 10);
    bar("yminbar", "YMin", -20, 20, -10);
    // The bar starts at the plot's own contour count, so the first Show keeps it.
    bar("contourbar", "Lines", 0, 50, plot_.ContourLines()).OnChange = [this] {
      plot_.SetContourLines(Control("contourbar").Position);
      ShowPlot();
    };
    // The wcap label stays at its fixed text until this bar moves.
    bar("widthbar", "Width", 64, 434, 256).OnChange = [this] {
      plot_.Width = Control("widthbar").Position;
      SetCaption("wcap", "w=" + std::to_string(plot_.Width));
      ShowPlot();
    };
    Add({.Name = "wcap", .Kind = TControlKind::Label, .Text = "w=256"});
    bar("heightbar", "Height", 64, 474, 256).OnChange = [this] {
      plot_.Height = Control("heightbar").Position;
      SetCaption("hcap", "h=" + std::to_string(plot_.Height));
      ShowPlot();
    };
    Add({.Name = "hcap", .Kind = TControlKind::Label, .Text = "h=256"});
    Add(ButtonControl("button1", "Show")).OnClick = [this] { Button1Click(); };
    Add(ButtonControl("btnUse", "Use")).OnClick = [this] { btnUseClick(); };
    Add(ButtonControl("btnZoomOut", "ZoomOut")).OnClick = [this] {
      plot_.ZoomOut();
      ShowPlot();
    };
    // Clears the data and then zooms out. The plot shows no data until Show samples again.
    Add(ButtonControl("btnSetDefault", "Default")).OnClick = [this] {
      plot_.ClearData();
      plot_.ZoomOut();
      ShowPlot();
    };
    Add({.Name = "cbTitleVisible", .Kind = TControlKind::CheckBox, .Caption = "TitleVisible",
         .Checked = plot_.TitleVisible})
        .OnChange = [this] {
      plot_.TitleVisible = Control("cbTitleVisible").Checked;
      ShowPlot();
    };
    Add({.Name = "edtTitle", .Kind = TControlKind::Edit, .Text = plot_.TitleText}).OnChange = [this] {
      plot_.TitleText = Control("edtTitle").Text;
      ShowPlot();
    };
    Add(ButtonControl("btnTitleFont", "TitleFont")).OnClick = [this] {
      // The plot gets a copy only if the dialog is accepted, so Cancel leaves the title font
      // unchanged.
      TFont font = plot_.TitleFont;
      if (!f_.Prompts.ChooseFont(font)) return;
      plot_.TitleFont = font;
      ShowPlot();
    };
    // Each dialog starts at black, not at the current colour. Cancelling leaves the colour and the
    // picture unchanged.
    const auto colorButton = [this](const char* name, const char* caption, std::function<void(TColor)> set) {
      Add(ButtonControl(name, caption)).OnClick = [this, set = std::move(set)] {
        TColor color = clBlack;
        if (!f_.Prompts.ChooseColor(color)) return;
        set(color);
        ShowPlot();
      };
    };
    colorButton("btnColorImageFon", "Image", [this](TColor c) { plot_.SetColorImageFon(c); });
    colorButton("btnColorMin", "Min", [this](TColor c) { plot_.SetColorMinValue(c); });
    colorButton("btnColorMax", "Max", [this](TColor c) { plot_.SetColorMaxValue(c); });
    colorButton("btnColorFon", "Border", [this](TColor c) { plot_.ColorFon = c; });
    colorButton("Button2", "Grid", [this](TColor c) { plot_.ColorGrid = c; });
    Add({.Name = "CheckBox1", .Kind = TControlKind::CheckBox, .Caption = "DrawGrid"}).OnChange = [this] {
      plot_.DrawFacet = Control("CheckBox1").Checked;
      ShowPlot();
    };
    // Starts checked, but plot_.MouseOn is written only when the box changes.
    Add({.Name = "cbMouseOn", .Kind = TControlKind::CheckBox, .Caption = "MouseOn", .Checked = true}).OnChange = [this] {
      plot_.MouseOn = Control("cbMouseOn").Checked;
    };
    // Each button's lambda captures this array by value together with its index i.
    const TPlotType types[] = {TPlotType::Flat, TPlotType::Interp, TPlotType::Contour};
    for (int i = 0; i < 3; ++i)
      Add(ButtonControl(kTypes[i], i == 0 ? "Flat" : i == 1 ? "Interp" : "Contour")).OnClick = [this, i, types] {
        plot_.TypeImage = types[i];
        ShowPlot();
      };
    const TPlotColorMap maps[] = {TPlotColorMap::Line, TPlotColorMap::Random, TPlotColorMap::Spectr};
    for (int i = 0; i < 3; ++i)
      Add(ButtonControl(kMaps[i], i == 0 ? "Line" : i == 1 ? "Random" : "Spectr")).OnClick = [this, i, maps] {
        plot_.SetColorMap(maps[i]);
        ShowPlot();
      };
    Add({.Name = "StatusBar1", .Kind = TControlKind::Label});
    ShowPlot();
  }

  // Gives direct access to the plot.
  TColorPlot& Plot() { return plot_; }

 private:
  // The plot as it shows, with the rectangle being dragged over it.
  void ShowPlot() {
    // Marks the buttons of the current type and map, repaints the plot into painted_, then lays
    // the band over it.
    for (int i = 0; i < 3; ++i) {
      const TPlotType types[] = {TPlotType::Flat, TPlotType::Interp, TPlotType::Contour};
      const TPlotColorMap maps[] = {TPlotColorMap::Line, TPlotColorMap::Random, TPlotColorMap::Spectr};
      SetColor(kTypes[i], plot_.TypeImage == types[i] ? kDown : clNone);
      SetColor(kMaps[i], plot_.ColorMap() == maps[i] ? kDown : clNone);
    }
    // A new bitmap on every paint, so a change to Width or Height shows at once.
    painted_ = TBitmap(plot_.Width, plot_.Height);
    plot_.PaintTo(painted_.Canvas(), 0, 0);
    ShowBand();
  }

  // The painted plot with the rectangle being dragged over it: a move of
  // the mouse draws no plot again.
  void ShowBand() {
    // Drawn on a copy, so the dotted rectangle never lands in painted_ and the next move starts
    // from the clean plot.
    TBitmap shown = painted_;
    if (const auto band = plot_.Band()) {
      TCanvas& c = shown.Canvas();
      // A dotted, unfilled rectangle drawn in not-xor mode over the plot.
      c.Pen.Mode = pmNotXor;
      c.Pen.Style = psDot;
      c.Pen.Color = clBlack;
      c.Brush.SetStyle(bsClear);
      c.Rectangle(*band);
    }
    SetPicture("Pcolor1", std::move(shown));
  }

  void Button1Click() {
    // The bars sorted: a minimum above the maximum samples the same rectangle.
    const double x1 = std::min(Control("xminbar").Position, Control("xmaxbar").Position);
    const double x2 = std::max(Control("xminbar").Position, Control("xmaxbar").Position);
    const double y1 = std::min(Control("yminbar").Position, Control("ymaxbar").Position);
    const double y2 = std::max(Control("yminbar").Position, Control("ymaxbar").Position);
    // A 100 x 100 grid where i walks x and j walks y. Dividing by 99 puts i = 0 on x1 and i = 99
    // on x2. With x1 = -10 and x2 = 10 the step is 20 / 99 ≈ 0.202. If both bars are equal, every
    // column samples the same x.
    plot_.SetDataSize(100, 100, x1, x2, y1, y2);
    for (int i = 0; i < 100; ++i)
      for (int j = 0; j < 100; ++j)
        plot_.SetValue(i, j, ArtistFunction(x1 + (x2 - x1) * i / 99, y1 + (y2 - y1) * j / 99));
    // The contour count is applied again after the new data is set.
    plot_.SetContourLines(Control("contourbar").Position);
    ShowPlot();
  }

  // The image takes the plot's size and 24-bit format, and the undo slots are resized to match.
  // Then the whole plot, title included, is painted onto the main canvas, and ImageReplaced is
  // called.
  void btnUseClick() {
    TBitmap& image = f_.Image();
    image.SetSize(plot_.Width, plot_.Height);
    image.SetPixelFormat(pf24bit);
    f_.ResizeUndoSlots(plot_.Width, plot_.Height);
    plot_.PaintTo(f_.Canvas(), 0, 0);
    f_.ImageReplaced();
  }

  void Pcolor1Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) {
    switch (phase) {
      // Down starts the rubber band inside the plot.
      case TMousePhase::Down: plot_.MouseDown(x, y); return;
      case TMousePhase::Move: {
        plot_.MouseMove(x, y);
        const TColorPlot::TPoint2 p = plot_.PointToValue(x, y);
        // Coordinates are shown only for a point inside the plot when data exists. Otherwise the
        // status line keeps its last text.
        if (p.inside && plot_.HasData()) {
          char text[64];
          std::snprintf(text, sizeof text, "X: %2.2f;  Y: %2.2f", p.x, p.y);
          SetCaption("StatusBar1", text);
        }
        // Only the band is laid over painted_ again; the plot itself is not repainted.
        if (plot_.Band()) ShowBand();
        return;
      }
      case TMousePhase::Up:
        // Passes whether the right button was used and whether Shift was held. Afterwards a full
        // repaint picks up any change of range.
        plot_.MouseUp(x, y, button == mbRight, (shift & ssShift) != 0);
        ShowPlot();
        return;
    }
  }

  TKromaF& f_;
  TColorPlot plot_;
  TBitmap painted_;  // the plot as last painted
};

}  // namespace

// Open only shows the window; it does not reset the plot.
void RegisterArtistWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TKromaArtistF",
               .Make = [](TKromaF& f) { return std::make_unique<TKromaArtistF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { w.Show(); }});
}

// Opens the artist window by its registered name.
void RegisterArtistCommands(TCommandTable& t) {
  t.Add({.Id = "QuickArtist1Click", .Path = "&Image/&Quick/Quick Artist...",
         .Run = [](TKromaF& f) { f.Windows().Open("TKromaArtistF"); }, .KeepsPixelFormat = true});
}

}  // namespace kroma
