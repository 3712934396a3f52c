// The recorder on a headless editor: only the outermost action of a nest
// is written, a failed one is not, the answers given during an action come
// before it, a gadget's own menu items and popup commands name the gadget,
// and texts are quoted so that a script reads them back.
#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/Variant.h"
#include "editor/Commands.h"
#include "editor/Recorder.h"
#include "editor/gadgets/Gadget.h"
#include "EditorFixture.h"

namespace kroma::test {
namespace {

class RecorderTest : public EditorTest {
 protected:
  // What was written after the set-up lines of Start.
  std::string Actions() {
    const std::string text = F().Recorder.Text();
    const std::size_t tool = text.find("app.tool = ");
    return text.substr(text.find('\n', tool) + 1);
  }
};

TEST_F(RecorderTest, WritesOutermostActionsWithTheirAnswersFirst) {
  Press(5, 5);
  Release(5, 5);  // before the recording: not written
  F().Recorder.Start(F(), 0x9234'5678u);
  const std::string start = F().Recorder.Text();
  EXPECT_NE(start.find("app.seed(305419896);\n"), std::string::npos) << "a seed a script can pass: 31 bits";
  EXPECT_NE(start.find("app.tool = \"line\";\n"), std::string::npos);

  {
    // An action inside an action is part of it.
    TRecordedAction outer(&F().Recorder, [] { return std::string("outer();"); });
    RunCommand(F(), "Rectangle1Click");
  }
  F().Recorder.Answered(std::string("7"));
  F().Recorder.Answered(std::nullopt);
  RunCommand(F(), "OtherSize1Click");  // the answers above were given during it
  auto failing = [&] {
    TRecordedAction action(&F().Recorder, [] { return std::string("failing();"); });
    F().Recorder.Answered(std::string("lost with it"));
    throw Error("refused");
  };
  EXPECT_THROW(failing(), Error);
  F().FPopupComponent = "GadLabel1";
  RunCommand(F(), "PaintLines1Click");
  ClickGadgetMenuItem(F(), *F().Gadgets().Find("GadSmart1"), "Shape Style/kstCircle");
  Press(10, 12, ssShift | ssCtrl, mbRight);
  Move(20, 22);
  F().Recorder.Stop();
  Release(20, 22);  // after Stop: not written

  EXPECT_EQ(Actions(),
            "outer();\n"
            "app.answer(\"7\");\n"
            "app.cancel();\n"
            "app.command(\"OtherSize1Click\");\n"
            "app.gadget(\"GadLabel1\").click(\"PaintLines1\");\n"
            "app.gadget(\"GadSmart1\").click(\"Shape Style/kstCircle\");\n"
            "app.press(10, 12, \"right\", \"ctrl+shift\");\n"
            "app.move(20, 22, \"\");\n");
}

TEST(RecorderText, QuotesAsAScriptReadsThem) {
  EXPECT_EQ(JsString("a\"b\\c\nd\te\x01"), "\"a\\\"b\\\\c\\nd\\te\\u0001\"");
  EXPECT_EQ(JsLiteral(Variant(true)), "true");
  EXPECT_EQ(JsLiteral(Variant(-12)), "-12");
  EXPECT_EQ(JsLiteral(Variant(2.5)), "2.5");
  EXPECT_EQ(JsLiteral(Variant("Blur/Split Blur")), "\"Blur/Split Blur\"");
  EXPECT_EQ(JsLiteral(Variant()), "null");
  EXPECT_EQ(KeysText(ssAlt | ssLeft), "\"alt\"");
}

}  // namespace
}  // namespace kroma::test
