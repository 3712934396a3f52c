// The button maker "TButtonF" (Image > Quick > Quick Button...): a button
// picture re-rendered at every change of its controls, saved as BMP, GIF
// or JPEG, copied to the clipboard, given the range as its backdrop, and
// taken over by an image gadget (Load > Load Quick Button).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/Text.h"
#include "editor/Commands.h"
#include "editor/Desktop.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/windows/ButtonMaker.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "files/CodecSupport.h"
#include "files/ImageFiles.h"
#include "shapes/QuickButton.h"

namespace kroma {
namespace {

// The grids' colours, in their order.
const std::vector<TColor> kGridColors = {clBlack, clMaroon, clGreen, clOlive, clNavy,  clPurple, clTeal, clSilver,
                                         clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

// The kinds of file a button is saved as and a backdrop read from.
bool ButtonFileKind(const std::string& path) {
  // The extension is compared only against upper-case forms, so all four kinds are told apart by
  // the upper-cased extension alone; any other extension, PNG included, is refused.
  const std::string ext = UpperExtension(path);
  return ext == ".GIF" || ext == ".JPG" || ext == ".JPEG" || ext == ".BMP";
}

class TButtonF : public TButtonMaker {
 public:
  // Every bar, grid, box and tree below is given the same render callback, so each change redraws
  // the whole button from all the controls at once. The constructor ends with one render so the
  // picture and the caption labels match the bars before the window is first shown.
  explicit TButtonF(TKromaF& f) : TButtonMaker("TButtonF", "Kroma Buttons"), f_(f) {
    Add({.Name = "but", .Kind = TControlKind::Picture});
    const auto render = [this] { goEdgeClick(); };
    // Width runs 25..400 and starts at 250; the "widthcap" label after it only shows that number
    // again, and goEdgeClick rewrites it after each render.
    Add(RangeControl(TControlKind::ScrollBar, "butwidth", "Button Width", 25, 400, 250)).OnChange = render;
    Add({.Name = "widthcap", .Kind = TControlKind::Label, .Text = "250"});
    TToolControl& height = Add(RangeControl(TControlKind::ScrollBar, "butheight", "Button Height", 25, 250, 250));
    height.Horizontal = false;
    height.OnChange = render;
    Add({.Name = "heightcap", .Kind = TControlKind::Label, .Text = "250"});
    TToolControl& edge = Add(RangeControl(TControlKind::ScrollBar, "EdgeWidth", "Edge Size", 1, 30, 5));
    edge.Horizontal = false;
    edge.OnChange = render;
    // The third value of each tuple is an index into kGridColors. For example, top 7 is clSilver,
    // right 8 is clGray, left 15 is clWhite and face 14 is clAqua, while bottom and font 0 are
    // clBlack.
    for (const auto& [name, caption, chosen] :
         {std::tuple{"topcolor", "Top", 7}, std::tuple{"rightcolor", "Right", 8}, std::tuple{"bottomcolor", "Bottom", 0},
          std::tuple{"leftcolor", "Left", 15}, std::tuple{"facecolor", "Face", 14}, std::tuple{"fontcolor", "Font", 0},
          std::tuple{"shadowcolor", "Shadow", 7}})
      Add(ColorGridControl(name, caption, kGridColors, chosen)).OnChange = render;
    // The caption edit has no OnChange, so new text shows only at the next render, from Show or
    // from a change to any other control.
    Add({.Name = "buttext", .Kind = TControlKind::Edit, .Text = "Kels Button"});
    TToolControl fonts{.Name = "butfont", .Kind = TControlKind::Tree, .Caption = "Font Face"};
    // Arial is selected when the system lists it; if it is listed twice, the later node wins.
    for (const std::string& family : FontFamilies()) {
      if (family == "Arial") fonts.Selected = static_cast<int>(fonts.Nodes.size());
      fonts.Nodes.push_back({.Caption = family});
    }
    // When Arial wasn't among the families, a node for it is appended at the end and selected, so
    // the tree starts with a face chosen.
    if (fonts.Selected < 0) {  // the face the program takes for Arial
      fonts.Selected = static_cast<int>(fonts.Nodes.size());
      fonts.Nodes.push_back({.Caption = "Arial"});
    }
    fonts.OnChange = render;
    Add(std::move(fonts));
    Add(RangeControl(TControlKind::ScrollBar, "fontsize", "Font Size", 8, 36, 14)).OnChange = render;
    Add({.Name = "fontsizecap", .Kind = TControlKind::Label, .Text = "14"});
    for (const auto& [name, caption] : {std::pair{"fontbold", "Bold"}, std::pair{"fontitalic", "Italic"},
                                        std::pair{"fontunderline", "Underline"}})
      Add({.Name = name, .Kind = TControlKind::CheckBox, .Caption = caption}).OnChange = render;
    Add(RangeControl(TControlKind::ScrollBar, "shadowdx", "Shadow dx", -20, 20, 4)).OnChange = render;
    Add(RangeControl(TControlKind::ScrollBar, "shadowdy", "Shadow dy", -20, 20, 4)).OnChange = render;
    Add({.Name = "styled", .Kind = TControlKind::CheckBox, .Caption = "styled"}).OnChange = render;
    // goEdgeClick casts the selected node's index straight to TCaptionStyle, so reordering these
    // three nodes changes which style each caption gives.
    TToolControl styles{.Name = "styleoptions", .Kind = TControlKind::Tree, .Caption = "style options"};
    for (const char* style : {"Shadow", "Raised", "Inset"}) styles.Nodes.push_back({.Caption = style});
    styles.Selected = 0;
    styles.OnChange = render;
    Add(std::move(styles));
    // These two take effect at the next render.
    Add({.Name = "hasbackdrop", .Kind = TControlKind::CheckBox, .Caption = "BackDrop"});
    Add({.Name = "BackEdges", .Kind = TControlKind::CheckBox, .Caption = "Edges"});
    // Show is the only way to pick up a new caption, a newly loaded backdrop, or the two backdrop
    // boxes without moving another control.
    Add(ButtonControl("goEdge", "Show")).OnClick = render;
    // Loading a backdrop doesn't redraw the button; Show or any control change does.
    Add(ButtonControl("gobg", "BackDrop")).OnClick = [this] { gobgClick(); };
    Add(ButtonControl("goSave", "Save")).OnClick = [this] { goSaveClick(); };
    Add(ButtonControl("goCopy", "Copy")).OnClick = [this] { f_.Desktop.SetClipboardImage(Picture("but")); };
    goEdgeClick();
  }

  void SetBackdrop(const TBitmap& bitmap) override { backdrop_ = bitmap; }
  const TBitmap& ButtonPicture() const override { return Picture("but"); }

  // The render reads every control into one TQuickButton, renders it over the current picture with
  // the stored backdrop, and stores the result. The size labels are then set from the values used,
  // so a font bar at 14 gives "14" in "fontsizecap".
  void goEdgeClick() {
    TQuickButton b;
    b.Width = Control("butwidth").Position;
    b.Height = Control("butheight").Position;
    b.Edge = Control("EdgeWidth").Position;
    const auto color = [this](const char* grid) {
      // A grid's Position is used directly as an index into the 16 colours, so positions outside
      // 0..15 must never reach here.
      return kGridColors[static_cast<std::size_t>(Control(grid).Position)];
    };
    b.Top = color("topcolor");
    b.Right = color("rightcolor");
    b.Bottom = color("bottomcolor");
    b.Left = color("leftcolor");
    b.Face = color("facecolor");
    b.FontColor = color("fontcolor");
    b.ShadowColor = color("shadowcolor");
    b.Caption = Control("buttext").Text;
    const TToolControl& font = Control("butfont");
    // With no font node selected the name is empty rather than an index of -1.
    b.FontName = font.Selected < 0 ? std::string() : font.Nodes[static_cast<std::size_t>(font.Selected)].Caption;
    b.FontSize = Control("fontsize").Position;
    // The three boxes are OR-ed into one mask; for example, Bold and Underline checked give fsBold
    // | fsUnderline.
    b.FontStyle = (Control("fontbold").Checked ? fsBold : 0u) | (Control("fontitalic").Checked ? fsItalic : 0u) |
                  (Control("fontunderline").Checked ? fsUnderline : 0u);
    b.ShadowDx = Control("shadowdx").Position;
    b.ShadowDy = Control("shadowdy").Position;
    b.Styled = Control("styled").Checked;
    // A tree with nothing selected (-1) is clamped to 0, the first node, "Shadow".
    b.Style = static_cast<TCaptionStyle>(std::max(0, Control("styleoptions").Selected));
    b.HasBackdrop = Control("hasbackdrop").Checked;
    b.XorEdges = Control("BackEdges").Checked;
    // The render draws into a copy of the picture now shown, which is stored back afterwards.
    TBitmap picture = Picture("but");
    RenderQuickButton(b, backdrop_, picture);
    SetPicture("but", std::move(picture));
    SetCaption("widthcap", std::to_string(b.Width));
    SetCaption("heightcap", std::to_string(b.Height));
    SetCaption("fontsizecap", std::to_string(b.FontSize));
  }

 private:
  // The file is checked by its extension before it is read; a refused name leaves the old backdrop
  // in place.
  void gobgClick() {
    TFileChoice choice;
    choice.Title = "Load a backdrop image";
    choice.Filters = {{"Graphic Files", "*.bmp;*.gif;*.jpg;*.jpeg"}};
    std::string path;
    if (!f_.Prompts.ChooseOpenFile(choice, path)) return;
    if (!ButtonFileKind(path)) {
      f_.Prompts.ShowMessage("A backdrop is read from a .bmp, .gif or .jpg file, not " + path);
      return;
    }
    TBitmap picture;
    LoadImageFile(path, picture);  // a damaged file is an Error and keeps the backdrop
    // The backdrop is replaced only after the load returns; the button shows it at the next
    // render.
    backdrop_ = std::move(picture);
  }

  // ".bmp" is added to a name without an extension.
  void goSaveClick() {
    TFileChoice choice;
    choice.Title = "Save Button as";
    choice.Filters = {{"Graphic Files", "*.bmp;*.gif;*.jpg;*.jpeg"}};
    std::string path;
    if (!f_.Prompts.ChooseSaveFile(choice, path)) return;
    // The extension is added before the kind check, so "button" is saved as "button.bmp", while
    // "button.png" keeps its name and is refused.
    if (std::filesystem::path(path).extension().empty()) path += ".bmp";
    if (!ButtonFileKind(path)) {
      // The message names the upper-cased extension, for example ".PNG".
      f_.Prompts.ShowMessage("A button is saved as .bmp, .gif or .jpg, not as " + UpperExtension(path));
      return;
    }
    SaveImageFile(path, Picture("but"), false);
  }

  TKromaF& f_;
  TBitmap backdrop_;
};

}  // namespace

void RegisterButtonMakerWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TButtonF",
               .Make = [](TKromaF& f) { return std::make_unique<TButtonF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { w.Show(); }});
}

void RegisterButtonMakerCommands(TCommandTable& t) {
  t.Add({.Id = "QuickButton1Click", .Path = "&Image/&Quick/Quick Button...",
         .Run = [](TKromaF& f) { f.Windows().Open("TButtonF"); }});
  // Range > Assign To > Quick Button copies the range with a plain source copy and hands the
  // result to the button maker as its backdrop.
  t.Add({.Id = "QuickButton2Click", .Path = "&Range/Assign To/Quick Button", .Run = [](TKromaF& f) {
           f.FClipCopyMode = cmSrcCopy;
           f.setclip(clWhite);
           f.copyclip();
           // The window registered as "TButtonF" is built by Make as a TButtonF, so the downcast
           // holds. The button isn't redrawn here; the new backdrop shows at the next render.
           static_cast<TButtonMaker&>(f.Windows().Get("TButtonF")).SetBackdrop(f.clip);
         }});
}

}  // namespace kroma
