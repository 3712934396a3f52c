/*
 * Turns editor actions into lines of script text and collects them in TActionRecorder. Start
 * clears the recorder's state, seeds the random generator and writes setup lines describing the
 * canvas. Each TRecordedAction calls Begin and End around its action. At the outermost level only,
 * End decides whether the action's line is written, after the prompt answers gathered while the
 * action ran. The free helpers quote strings, format values, keys and buttons, and append a mouse
 * call without building temporary strings.
 */
#include "editor/Recorder.h"

#include <charconv>
#include <exception>

#include "core/Canvas.h"
#include "core/ColorText.h"
#include "core/EnumNames.h"
#include "core/Random.h"
#include "core/Variant.h"
#include "editor/KromaF.h"

namespace kroma {

std::string JsString(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string JsLiteral(const Variant& value) {
  switch (value.Type()) {
    case varEmpty:
    case varNull: return "null";
    case varBoolean: return value.ToBool() ? "true" : "false";
    case varInteger:
    case varInt64:
    case varDouble: return value.ToString();
    case varString: return JsString(value.ToString());
  }
  // Reached for any variant type that the switch does not list.
  return "null";
}

std::string_view KeysText(TShiftState shift) {
  static constexpr std::string_view kKeys[8] = {
      "\"\"", "\"shift\"", "\"alt\"", "\"shift+alt\"", "\"ctrl\"", "\"ctrl+shift\"", "\"ctrl+alt\"", "\"ctrl+shift+alt\""};
  // Only the Shift, Alt and Ctrl bits select the text; other flags in shift do not change it.
  return kKeys[shift & (ssShift | ssAlt | ssCtrl)];
}

std::string_view ButtonText(TMouseButton button) {
  return button == mbRight ? "\"right\"" : button == mbMiddle ? "\"middle\"" : "\"left\"";
}

void AppendMouseCall(std::string& out, std::string_view call, int x, int y, std::string_view button,
                     std::string_view keys) {
  auto append = [&out](int value) {
    char digits[16];  // an int has at most 11 characters
    // to_chars returns the end of the written digits, so exactly the number's characters are
    // appended; -42 appends three.
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  };
  out.append(call).append("(");
  append(x);
  out.append(", ");
  append(y);
  if (!button.empty()) out.append(", ").append(button);
  out.append(", ").append(keys).append(");");
}

void TActionRecorder::Write(std::string_view line) {
  text_.append(line).push_back('\n');
  if (OnLine) OnLine(std::string(line));
}

void TActionRecorder::Start(const TKromaF& editor, std::uint32_t seed) {
  text_.clear();
  answers_.clear();
  depth_ = 0;
  recording_ = true;
  // Clearing the top bit makes the seed fit a non-negative 32-bit signed integer, so 0x80000005 is
  // both used and recorded as 5.
  seed &= 0x7FFFFFFFu;  // app.seed takes a script's integer
  SeedRandom(seed);
  const TBitmap& image = editor.Image();
  // Canvas() is not const, hence the cast; the canvas is only read here.
  const TCanvas& c = const_cast<TKromaF&>(editor).Canvas();
  Write("// Recorded in Kroma on a " + std::to_string(image.Width()) + " x " + std::to_string(image.Height()) +
        " image; replay it on the same image.");
  Write("app.seed(" + std::to_string(seed) + ");");
  Write("app.colors = [" + JsString(HashColor(editor.gamma.FirstColor())) + ", " +
        JsString(HashColor(editor.gamma.SecondColor())) + "];");
  Write("gfx.PenColor = " + JsString(HashColor(c.Pen.Color)) + ";");
  Write("gfx.BrushColor = " + JsString(HashColor(c.Brush.Color())) + ";");
  Write("app.penWidth = " + std::to_string(c.Pen.Width) + ";");
  Write("app.penStyle = " + JsString(PenStyleName(c.Pen.Style)) + ";");
  Write("app.penMode = " + JsString(PenModeName(c.Pen.Mode)) + ";");
  Write("app.brushStyle = " + JsString(BrushStyleName(c.Brush.Style())) + ";");
  Write("app.copyMode = " + JsString(CopyModeName(c.CopyMode)) + ";");
  Write("gfx.FontName = " + JsString(c.Font.Name) + ";");
  Write("gfx.FontSize = " + std::to_string(c.Font.Size) + ";");
  Write("gfx.FontColor = " + JsString(HashColor(c.Font.Color)) + ";");
  std::string styles;
  for (const std::string& name : FontStyleNames(c.Font.Style)) styles += (styles.empty() ? "" : ", ") + JsString(name);
  Write("app.fontStyle = [" + styles + "];");
  // The pattern line is written only for a non-negative pattern index.
  if (editor.FPatternIndex >= 0) Write("app.pattern = " + std::to_string(editor.FPatternIndex) + ";");
  Write("app.tool = " + JsString(editor.FToolKey) + ";");
}

void TActionRecorder::Stop() {
  recording_ = false;
  depth_ = 0;
  answers_.clear();
}

std::string TActionRecorder::Text() const { return text_; }

void TActionRecorder::Answered(const std::optional<std::string>& answer) {
  // Answers are kept only while recording, and are held until the action ends so they are written
  // before its line.
  if (!recording_) return;
  answers_.push_back(answer ? "app.answer(" + JsString(*answer) + ");" : "app.cancel();");
}

bool TActionRecorder::End(bool failed) {
  // Inner actions return false and leave the answers alone. The outermost action resets depth to
  // zero, because Stop during an action would otherwise leave it at -1.
  if (--depth_ > 0) return false;
  depth_ = 0;
  // The answers are moved out first, so they are dropped both when the action failed and when
  // recording stopped during it.
  std::vector<std::string> answers = std::move(answers_);
  answers_.clear();
  if (!recording_ || failed) return false;
  for (const std::string& answer : answers) Write(answer);
  return true;
}

}  // namespace kroma
