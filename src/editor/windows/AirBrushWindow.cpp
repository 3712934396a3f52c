// The airbrush's settings window "ToolAirBrushF": its shape list and the
// spin edits of intensity, size and interval write straight into the
// airbrush. It stays above the main window and keeps its place in the
// settings file, section "ToolAirBrushF".
#include <array>
#include <memory>
#include <string>

#include "core/IniFile.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/brushes/AirBrush.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"

namespace kroma {
namespace {

constexpr const char* kSection = "ToolAirBrushF";
constexpr std::array<const char*, 7> kShapes = {"Round",      "Square",   "LeftSlash", "RightSlash",
                                                "Horizontal", "Vertical", "Spray"};
// The window as designed: its place when the settings file has none.
constexpr TToolWindow::TPlacement kDesigned{true, false, 420, 80, 220, 300};

TToolControl Spin(std::string name, std::string caption, int min, int max, int position) {
  return RangeControl(TControlKind::SpinEdit, std::move(name), std::move(caption), min, max, position);
}

class TToolAirBrushF : public TToolWindow {
 public:
  explicit TToolAirBrushF(TKromaF& f) : TToolWindow("TToolAirBrushF", "AirBrush"), f_(f) {
    StayOnTop = true;
    TToolControl list;
    list.Name = "ShapeList";
    list.Kind = TControlKind::Tree;
    for (const char* shape : kShapes) list.Nodes.push_back({shape, -1, -1});
    list.Selected = static_cast<int>(f.oxAirBrush1.Shape());
    list.OnChange = [this] { f_.oxAirBrush1.SetShape(static_cast<TAirBrushShape>(Control("ShapeList").Selected)); };
    Add(std::move(list));
    // The size box offers what the airbrush takes (10 .. 200): a size it
    // would ignore cannot be typed.
    Add(Spin("spintens", "Intensity", 1, 100, f.oxAirBrush1.Intensity())).OnChange = [this] {
      f_.oxAirBrush1.SetIntensity(Control("spintens").Position);
    };
    Add(Spin("spsize", "Size", ToxAirBrush::kMinSize, ToxAirBrush::kMaxSize, f.oxAirBrush1.Size())).OnChange = [this] {
      f_.oxAirBrush1.SetSize(Control("spsize").Position);
    };
    Add(Spin("spinterval", "Interval", 10, 1000, f.oxAirBrush1.Interval)).OnChange = [this] {
      f_.oxAirBrush1.Interval = Control("spinterval").Position;
    };
    ReadPlacement();
    PlacementSaved = [this](const TPlacement& p) { WritePlacement(p); };
  }

  // On show the boxes take the airbrush's values.
  void FormShow() {
    SetPositionQuietly("spintens", f_.oxAirBrush1.Intensity());
    SetPositionQuietly("spsize", f_.oxAirBrush1.Size());
    Show();
  }

 private:
  void ReadPlacement() {
    Placement = kDesigned;
    if (f_.SettingsFile().empty()) return;
    try {
      const TIniFile ini = TIniFile::Load(f_.SettingsFile());
      Placement.Maximized = ini.ReadString(kSection, "State", "0") == "1";
      Placement.Left = ini.ReadInteger(kSection, "Left", kDesigned.Left);
      Placement.Top = ini.ReadInteger(kSection, "Top", kDesigned.Top);
      Placement.Width = ini.ReadInteger(kSection, "Width", kDesigned.Width);
      Placement.Height = ini.ReadInteger(kSection, "Height", kDesigned.Height);
    } catch (const std::exception&) {
      // An unreadable settings file: the window stands where it was designed.
    }
  }

  // Through a temporary file and a rename; a failed write keeps the old file.
  void WritePlacement(const TPlacement& p) {
    if (f_.SettingsFile().empty()) return;
    try {
      TIniFile ini = TIniFile::Load(f_.SettingsFile());
      ini.WriteString(kSection, "State", p.Maximized ? "1" : "0");
      if (!p.Maximized) {
        ini.WriteInteger(kSection, "Left", p.Left);
        ini.WriteInteger(kSection, "Top", p.Top);
        ini.WriteInteger(kSection, "Width", p.Width);
        ini.WriteInteger(kSection, "Height", p.Height);
      }
      ini.UpdateFile();
    } catch (const std::exception&) {
      // The place is a convenience: a settings file we cannot write loses it.
    }
  }

  TKromaF& f_;
};

}  // namespace

void RegisterAirBrushWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TToolAirBrushF",
               .Make = [](TKromaF& f) { return std::make_unique<TToolAirBrushF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { static_cast<TToolAirBrushF&>(w).FormShow(); }});
}

}  // namespace kroma
