// The smart-shape gadgets of the main window: properties, the mouse, the
// controller's grid and painting at a scale.
#include <string>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/Modules.h"
#include "editor/gadgets/SmartShapeGadget.h"

namespace kroma::test {
namespace {

class SmartShapeGadgetTest : public EditorTest {
 protected:
  TSmartShapeGadget& Smart(const char* name = "GadSmart1") {
    return dynamic_cast<TSmartShapeGadget&>(F().Gadgets().Get(name));
  }
};

// A controller that imposes a mouse mode and a grid.
class TGridController : public IShapeController {
 public:
  TShapeMouseMode Mode = TShapeMouseMode::mmMoveObject;
  int Grid = 10;
  int Toggles = 0;
  TPoint Moved{};
  bool MouseModeController() const override { return true; }
  TShapeMouseMode MouseMode() const override { return Mode; }
  bool MouseGrid() const override { return true; }
  int MouseGridSize() const override { return Grid; }
  void ToggleSelection(TSmartShapeGadget&) override { ++Toggles; }
  void MovedBy(TSmartShapeGadget&, int dx, int dy) override { Moved = {Moved.x + dx, Moved.y + dy}; }
};

TEST_F(SmartShapeGadgetTest, PropertiesByNameAndWhatTheyRefuse) {
  TSmartShapeGadget& g = Smart();
  EXPECT_EQ(g.Get("Shape").ToString(), "kstRectangle");
  EXPECT_EQ(g.Width(), 65);
  struct Case {
    const char* property;
    const char* value;
  } cases[] = {
      {"Shape", "kstCircle"},       {"FillDirection", "kgdNWSE"}, {"Gradient", "True"},
      {"GradientColor", "#102030"}, {"BrushColor", "#FF0000"},    {"PenWidth", "3"},
      {"PenStyle", "psDot"},        {"Caption", "Hello"},         {"MouseMode", "mmRotateText"},
      {"Width", "120"},             {"Font", "Arial,14"},         {"UserVectorString", "tri=0,1,0.5,0,1,1"},
      {"CaptionX", "5"},            {"ConnectorN", "GadSmart2"},  {"BrushStyle", "bsClear"},
  };
  for (const Case& c : cases) {
    g.Set(c.property, Variant(std::string(c.value)));
    EXPECT_EQ(g.Get(c.property).ToString(), c.value) << c.property;
  }
  for (const Case& bad : {Case{"Shape", "kstNothing"}, Case{"Width", "0"}, Case{"Height", "100000"},
                          Case{"GradientColor", "red"}, Case{"PenWidth", "-1"}, Case{"Nope", "1"}})
    EXPECT_THROW(g.Set(bad.property, Variant(std::string(bad.value))), Error) << bad.property;
  // A string that is no figure is ignored, as typed figures are.
  g.Set("UserVectorString", Variant(std::string("tri=0,1,0.5")));
  EXPECT_EQ(g.Get("UserVectorString").ToString(), "tri=0,1,0.5,0,1,1");
}

TEST_F(SmartShapeGadgetTest, TheGadgetsMenuShowsAndHidesIt) {
  EXPECT_FALSE(Smart("GadSmart2").Visible);
  RunCommand(F(), "GadSmart21Click");
  EXPECT_TRUE(Smart("GadSmart2").Visible);
  EXPECT_TRUE(EditorCommands().Find("GadSmart21Click")->Checked(F()));
  RunCommand(F(), "GadSmart21Click");
  EXPECT_FALSE(Smart("GadSmart2").Visible);
}

TEST_F(SmartShapeGadgetTest, CaptionTurnsByThePointer) {
  TSmartShapeGadget& g = Smart();
  g.SetBounds(0, 0, 100, 100);
  g.Shape.ActiveMouse = true;
  g.Shape.MouseMode = TShapeMouseMode::mmRotateText;
  struct Case {
    int x, y, angle;
  } cases[] = {{50, 0, 89}, {100, 50, 0}, {0, 50, 180}, {100, 0, 45}};
  for (const Case& c : cases) {
    g.Mouse(TMousePhase::Down, 50, 50, mbLeft, 0);
    g.Mouse(TMousePhase::Move, c.x, c.y, mbLeft, 0);
    g.Mouse(TMousePhase::Up, c.x, c.y, mbLeft, 0);
    EXPECT_EQ(g.Shape.CaptionAngle, c.angle) << c.x << "," << c.y;
    EXPECT_FALSE(g.Shape.CaptionCentered);
    EXPECT_EQ(g.Left, 0);  // the shape itself stays
  }
  // Ctrl without the built-in editing turns it too, the window's way (0.1 for a point straight above).
  g.Shape.ActiveMouse = false;
  g.Mouse(TMousePhase::Down, 10, 10, mbLeft, ssCtrl);
  g.Mouse(TMousePhase::Move, 50, 0, mbLeft, ssCtrl);
  EXPECT_EQ(g.Shape.CaptionAngle, 90);
}

TEST_F(SmartShapeGadgetTest, MovesSnapToTheControllersGrid) {
  TSmartShapeGadget& g = Smart();
  TGridController grid;
  g.Controller = &grid;
  g.Shape.ActiveMouse = true;
  g.SetBounds(20, 20, 65, 65);
  g.Mouse(TMousePhase::Down, 10, 10, mbLeft, 0);
  EXPECT_EQ(g.Shape.MouseMode, TShapeMouseMode::mmMoveObject);  // taken from the controller
  g.Mouse(TMousePhase::Move, 27, 15, mbLeft, 0);                 // left 20 + 27 - 10 = 37, top 25
  EXPECT_EQ(g.Left, 29);
  EXPECT_EQ(g.Top, 19);
  EXPECT_EQ(grid.Moved, (TPoint{9, -1}));
  g.Mouse(TMousePhase::Up, 27, 15, mbLeft, 0);

  grid.Mode = TShapeMouseMode::mmSizeObject;
  g.Mouse(TMousePhase::Down, 60, 60, mbLeft, 0);  // 5 from the right and bottom
  g.Mouse(TMousePhase::Move, 80, 40, mbLeft, 0);  // 85 -> 81, 45 -> 41
  EXPECT_EQ(g.Width(), 81);
  EXPECT_EQ(g.Height(), 41);
  g.Mouse(TMousePhase::Up, 80, 40, mbLeft, 0);

  g.Mouse(TMousePhase::Down, 5, 5, mbLeft, ssShift);  // Shift toggles the selection, no drag
  EXPECT_EQ(grid.Toggles, 1);
  g.Controller = nullptr;
}

TEST_F(SmartShapeGadgetTest, WindowDragMovesOrSizesButNeverBelowOnePixel) {
  TSmartShapeGadget& g = Smart();
  g.SetBounds(100, 100, 65, 65);
  g.Mouse(TMousePhase::Down, 10, 20, mbLeft, 0);
  g.Mouse(TMousePhase::Move, 40, 5, mbLeft, 0);  // the grabbed point follows the pointer
  EXPECT_EQ(g.Bounds(), (TRect{130, 85, 195, 150}));
  g.Mouse(TMousePhase::Up, 40, 5, mbLeft, 0);
  g.Mouse(TMousePhase::Down, 60, 62, mbLeft, 0);  // the bottom-right corner sizes
  g.Mouse(TMousePhase::Move, -500, -500, mbLeft, 0);
  EXPECT_EQ(g.Width(), 1);
  EXPECT_EQ(g.Height(), 1);
  EXPECT_EQ(g.Left, 130);
  g.Mouse(TMousePhase::Up, 0, 0, mbLeft, 0);
  // Shift moves the caption.
  g.SetBounds(0, 0, 100, 100);
  g.Mouse(TMousePhase::Down, 5, 5, mbLeft, ssShift);
  g.Mouse(TMousePhase::Move, 33, 44, mbLeft, ssShift);
  EXPECT_EQ((TPoint{g.Shape.CaptionX, g.Shape.CaptionY}), (TPoint{33, 44}));
  EXPECT_FALSE(g.Shape.CaptionCentered);
}

TEST_F(SmartShapeGadgetTest, LookKeyAndPaintingAtAScale) {
  TSmartShapeGadget& g = Smart();
  g.SetBounds(0, 0, 60, 40);
  g.Shape.Caption = "Go";
  const std::string key = g.LookKey();
  g.Set("Left", Variant(10));
  EXPECT_EQ(g.LookKey(), key);  // moving does not change the look
  g.Set("Gradient", Variant(true));
  EXPECT_NE(g.LookKey(), key);

  TBitmap before(60, 40), doubled(120, 80), after(60, 40);
  g.PaintLook(before.Canvas(), false);
  g.PaintTo(doubled.Canvas(), 0, 0, 2, 2);
  g.PaintLook(after.Canvas(), false);
  EXPECT_TRUE(SamePixels(before, after));
  EXPECT_EQ(doubled.GetPixel(119, 79), clBlack);  // the outline at twice the size
  EXPECT_EQ(before.GetPixel(59, 39), clBlack);
}

TEST_F(SmartShapeGadgetTest, OutlinedTextDrawsStrokesWithThePen) {
  TSmartShapeGadget& g = Smart();
  g.SetBounds(0, 0, 160, 80);
  g.Shape.Caption = "Hi h";
  g.Shape.Font.SetPixelHeight(40);
  g.Shape.Pen.Color = clRed;
  F().FPopupComponent = "GadSmart1";
  RunCommand(F(), "OutlinedText1Click");
  ASSERT_TRUE(g.Shape.byUser);
  TBitmap look(160, 80);
  g.PaintLook(look.Canvas(), false);
  // Strokes in the pen's colour inside the outline (which is red too), the plain caption gone.
  TRect reds{1000, 1000, -1, -1};
  for (int y = 1; y < 79; ++y)
    for (int x = 1; x < 159; ++x)
      if (look.GetPixel(x, y) == clRed) reds = {std::min(reds.Left, x), std::min(reds.Top, y),
                                                 std::max(reds.Right, x), std::max(reds.Bottom, y)};
  ASSERT_LE(reds.Left, reds.Right);
  EXPECT_GE(reds.Left, 10);             // the strokes start 10 pixels in
  EXPECT_GT(reds.Right - reds.Left, 40);  // three letters and a space's width
  EXPECT_EQ(CountColor(look, clBlack), 0);  // no plain caption in the font's black
  RunCommand(F(), "OutlinedText1Click");
  EXPECT_FALSE(g.Shape.byUser);
}

}  // namespace
}  // namespace kroma::test
