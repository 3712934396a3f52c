// The smart shapes' controller menu: its items in order, their icons, the
// selection, groups, alignment, connectors and boxes; and the many-shape
// and gradient-text gadgets.
#include <string>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/gadgets/ShapeController.h"
#include "editor/gadgets/ShapeGadgets.h"

namespace kroma::test {
namespace {

// Each test runs against the editor fixture, whose gadget registry already holds the controller,
// the smart shapes, the many-shape gadget and the gradient-text gadget looked up below by name.
class ShapeControllerTest : public EditorTest {
 protected:
  // The cast throws std::bad_cast if the registered gadget is of another type, so a wrong
  // registration fails the test at once.
  TShapeController& Controller() { return dynamic_cast<TShapeController&>(F().Gadgets().Get("kelShapeController1")); }
  TSmartShapeGadget& Smart(int i) {
    return dynamic_cast<TSmartShapeGadget&>(F().Gadgets().Get("GadSmart" + std::to_string(i)));
  }
  // With visibleOnly false every top-level item is listed in menu order; with true, only those
  // whose Visible flag is set.
  std::vector<std::string> TopCaptions(bool visibleOnly) {
    std::vector<std::string> captions;
    for (const TControllerItem& item : Controller().Items())
      if (!visibleOnly || item.Visible) captions.push_back(item.Caption);
    return captions;
  }
  // Searches one level deep, from top caption to sub caption, and returns the first match, so a
  // duplicated sub caption under the same top item would hide the later one.
  const TControllerItem& Item(const std::string& top, const std::string& sub) {
    for (const TControllerItem& t : Controller().Items())
      if (t.Caption == top)
        for (const TControllerItem& s : t.Items)
          if (s.Caption == sub) return s;
    // Throwing rather than returning a placeholder makes a misspelt path fail the test instead of
    // comparing against a dangling reference.
    throw Error("no item " + top + "/" + sub);
  }
  // The failed assertion streams the path, so a failing click names the menu item that
  // ClickMenuItem refused.
  void Click(int shape, const std::string& path) { ASSERT_TRUE(Smart(shape).ClickMenuItem(path, F())) << path; }
};

TEST_F(ShapeControllerTest, ItemsInOrderWithTheirIcons) {
  EXPECT_EQ(TopCaptions(false),
            (std::vector<std::string>{"Shape Style", "GradientStyle", "Gradient", "Gradient Color...",
                                      "Brush Color...", "Brush Style", "Pen", "Caption", "Mouse Mode", "ActiveMouse",
                                      "Align/Size", "GroupName", "ConnectorN", "ConnectorE", "ConnectorS",
                                      "ConnectorW", "PolyLineMode", "-", "BringToFront", "SendToBack",
                                      "Delete Object"}));
  // The window shows the first eight.
  EXPECT_EQ(TopCaptions(true).size(), 8u);
  // Index 7, "Caption", is the last of the eight visible items: Shape Style, GradientStyle,
  // Gradient, Gradient Color..., Brush Color..., Brush Style, Pen, Caption.
  EXPECT_EQ(TopCaptions(true).back(), "Caption");
  EXPECT_EQ(Item("Shape Style", "kstCircle").Icon, 5);
  EXPECT_EQ(Item("GradientStyle", "kgdDuo").Icon, 97);
  // The 102 built-in icons take indices 0 to 101, so the first user figure added below gets icon
  // 102.
  EXPECT_EQ(Controller().Icons().size(), 102u);
  // Icons are the figures on the back colour.
  EXPECT_EQ(Controller().Icons()[5].GetPixel(0, 0), clWhite);
  EXPECT_EQ(Controller().Icons()[5].GetPixel(8, 8), clBlue);

  // Two user figures, one per line, each given as six numbers, that is three points; the second is
  // deliberately named "Gradient".
  Controller().Set("UserShapes", Variant(std::string("tri=0,1,0.5,0,1,1\nGradient=0,0,1,0,1,1")));
  const std::vector<std::string> withUser = TopCaptions(true);
  EXPECT_EQ(withUser[1], "UserShape Style");
  // Inserting "UserShape Style" at index 1 shifts every later item down, so "Caption" drops out of
  // the first eight and "Pen" becomes the eighth.
  EXPECT_EQ(withUser.back(), "Pen");  // the eighth
  EXPECT_EQ(Item("UserShape Style", "tri").Icon, 102);
  // A user figure named like a top-level item stays apart from it.
  Click(1, "UserShape Style/Gradient");
  EXPECT_EQ(Smart(1).Shape.Shape, TkelShapeType::kstUser);
  EXPECT_FALSE(Smart(1).Shape.Gradient);
  EXPECT_EQ(Smart(1).Shape.UserPoints().size(), 3u);
}

TEST_F(ShapeControllerTest, ItemsEditThePopupShape) {
  Click(1, "Shape Style/kstHexagon");
  Click(1, "GradientStyle/kgdNWSE");
  Click(1, "Brush Style/bsCross");
  Click(1, "Pen/Style/psDot");
  EXPECT_EQ(Smart(1).Shape.Shape, TkelShapeType::kstHexagon);
  EXPECT_TRUE(Smart(1).Shape.Gradient);
  EXPECT_EQ(Smart(1).Shape.Brush.Style(), bsCross);
  EXPECT_EQ(Smart(1).Shape.Pen.Style, psDot);
  Controller().SyncChecks(Smart(1));
  EXPECT_TRUE(Item("Brush Style", "bsCross").Checked);
  EXPECT_FALSE(Item("Brush Style", "bsSolid").Checked);
  Click(1, "Gradient");
  EXPECT_FALSE(Smart(1).Shape.Gradient);

  struct Case {
    const char* path;
    const char* answer;
    int TSmartShape::*field;
    int expected;
  } boxes[] = {
      {"Pen/Size...", "25", nullptr, 1},  // refused
      {"Pen/Size...", "20", nullptr, 20},
      {"Pen/Size...", "abc", nullptr, 1},  // a non-number reads as 1
      {"Caption/Angle", "181", &TSmartShape::CaptionAngle, 0},
      {"Caption/Angle", "-180", &TSmartShape::CaptionAngle, -180},
      {"Caption/Angle", "x", &TSmartShape::CaptionAngle, 0},
  };
  for (const Case& c : boxes) {
    prompts.Answer(c.answer);
    Click(2, c.path);
    // A null member pointer selects the pen width; otherwise the case's int field of the shape is
    // read.
    EXPECT_EQ(c.field ? Smart(2).Shape.*c.field : Smart(2).Shape.Pen.Width, c.expected) << c.path << " " << c.answer;
  }
  prompts.Answer("Hello");
  Click(2, "Caption/Caption...");
  EXPECT_EQ(Smart(2).Shape.Caption, "Hello");
  // A null answer stands for a cancelled prompt, which must leave the caption set just before
  // untouched.
  prompts.Answer(std::nullopt);  // cancelled
  Click(2, "Caption/Caption...");
  EXPECT_EQ(Smart(2).Shape.Caption, "Hello");
  // An unknown sub item makes ClickMenuItem return false rather than throw.
  EXPECT_FALSE(Smart(2).ClickMenuItem("Pen/Nothing", F()));
}

TEST_F(ShapeControllerTest, GroupsSelectTogetherAndAlignToTheFirst) {
  TSmartShapeGadget &a = Smart(1), &b = Smart(2);
  for (TSmartShapeGadget* s : {&a, &b}) {
    s->Shape.ActiveMouse = true;
    s->Shape.GroupName = "g";
  }
  a.SetBounds(10, 10, 50, 30);
  b.SetBounds(100, 70, 20, 40);
  // With Shift, the press on a, whose GroupName is shared with b, selects both, and a, pressed
  // first, heads the selection.
  a.Mouse(TMousePhase::Down, 5, 5, mbLeft, ssShift);  // selects the whole group
  EXPECT_TRUE(a.Shape.Selected);
  EXPECT_TRUE(b.Shape.Selected);
  EXPECT_EQ(Controller().Selection().front(), &a);
  Click(1, "Align/Size/Right");
  // Aligned to a, the first selected: a's right edge is 10 + 50 = 60, so b, 20 wide, gets Left 60
  // - 20 = 40.
  EXPECT_EQ(b.Left, 40);
  Click(1, "Align/Size/Equal Height");
  EXPECT_EQ(b.Height(), 30);
  // Moving one moves the rest of the selection.
  Controller().FMouseModeController = true;
  Controller().FMouseMode = TShapeMouseMode::mmMoveObject;
  a.Mouse(TMousePhase::Down, 5, 5, mbLeft, 0);
  a.Mouse(TMousePhase::Move, 15, 8, mbLeft, 0);
  a.Mouse(TMousePhase::Up, 15, 8, mbLeft, 0);
  // The drag moves a by (15 - 5, 8 - 5) = (10, 3); b, at (40, 70) after the alignment, follows to
  // (50, 73).
  EXPECT_EQ((TPoint{b.Left, b.Top}), (TPoint{50, 73}));
  a.Mouse(TMousePhase::Down, 5, 5, mbLeft, ssShift);  // a second press deselects them all
  EXPECT_FALSE(b.Shape.Selected);
  EXPECT_TRUE(Controller().Selection().empty());
  // Delete Object hides the window's shapes; they stay to be shown again.
  a.Visible = true;
  a.Mouse(TMousePhase::Down, 5, 5, mbLeft, ssShift);
  Click(1, "Delete Object");
  EXPECT_FALSE(a.Visible);
  // Deleting only hides the shape; the registry still returns the same object and the controller
  // still counts both shapes.
  EXPECT_EQ(F().Gadgets().Find("GadSmart1"), &a);
  EXPECT_EQ(Controller().Shapes().size(), 2u);
}

TEST_F(ShapeControllerTest, ConnectorsStretchTheConnectedShape) {
  TSmartShapeGadget &a = Smart(1), &b = Smart(2);
  a.SetBounds(100, 100, 40, 40);
  b.SetBounds(200, 100, 60, 40);
  b.Shape.GroupName = "right";
  a.Shape.ConnectorE = "right";
  // A zero move is enough to make the controller re-stretch every shape joined through a
  // connector.
  Controller().MovedBy(a, 0, 0);
  // a's right edge is 100 + 40 = 140 and b's right end is 200 + 60 = 260, so b spans 140 to 260,
  // 120 wide.
  EXPECT_EQ((std::array{b.Left, b.Width()}), (std::array{140, 120}));  // from a's right edge to its own right end
  Click(1, "BringToFront");
  EXPECT_GT(a.Z, b.Z);
  Click(1, "SendToBack");
  EXPECT_LT(a.Z, b.Z);
}

TEST_F(ShapeControllerTest, ShapeAndGradientTextGadgets) {
  auto& shape = dynamic_cast<TManyShapeGadget&>(F().Gadgets().Get("GadShape1"));
  shape.Set("Width", Variant(60));
  shape.Set("Height", Variant(40));
  shape.Set("Shape", Variant(std::string("gstCircle")));
  // A circle takes the smaller side, so the 60 x 40 box becomes 40 wide.
  EXPECT_EQ(shape.Width(), 40);
  // The depth is refused, not clamped: it keeps its earlier value, 5.
  shape.Set("ShadowDepth", Variant(30));  // over half of 40: ignored
  EXPECT_EQ(shape.Get("ShadowDepth").ToInt(), 5);
  EXPECT_THROW(shape.Set("Shape", Variant(std::string("gstBlob"))), Error);
  // The corner sizes it.
  shape.Mouse(TMousePhase::Down, 35, 35, mbLeft, 0);
  shape.Mouse(TMousePhase::Move, 75, 85, mbLeft, 0);
  // The corner drag moves the pointer 85 - 35 = 50 down, so the height grows from 40 to 90.
  EXPECT_EQ(shape.Height(), 90);

  auto& text = dynamic_cast<TGradTextGadget&>(F().Gadgets().Get("GradText1"));
  const int wide = text.Width();
  text.Set("Lines", Variant(std::string("Q")));
  EXPECT_LT(text.Width(), wide);  // sized to the text
  text.Set("Lines", Variant(std::string()));  // an empty list is not taken
  EXPECT_EQ(text.Get("Lines").ToString(), "Q");
  RunCommand(F(), "GradText11Click");
  EXPECT_TRUE(text.Visible);
  TBitmap look(text.Width(), text.Height());
  look.Fill(clLime);
  text.PaintLook(look.Canvas(), false);
  // Some pixel of the lime background must be painted over by the visible text.
  EXPECT_LT(CountColor(look, clLime), text.Width() * text.Height());
}

}  // namespace
}  // namespace kroma::test
