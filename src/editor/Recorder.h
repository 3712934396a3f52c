#pragma once
// Records what the user does in the window as a script of `app` calls:
// commands (a gadget's menu items as app.gadget(NAME).click(ITEM)), mouse
// phases on the image and in the box around it, the colour and pattern
// lists, tool-window actions as app.window(CLASS) calls, and the answers
// given to the prompts they raised, written before the call as
// app.answer(...) (app.cancel() for a cancelled box). It starts with the
// random seed and the canvas settings in force, so `kroma --batch` or the
// script window replays the same pixels on the same start image.
//
// The editor's entry points open a TRecordedAction: only the outermost
// action of a nest is written (a command that opens a window and sets its
// controls is that one command), and an action that failed is not.
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "editor/Mouse.h"

namespace kroma {

class TKromaF;
class Variant;

class TActionRecorder {
 public:
  bool Recording() const { return recording_; }
  // Starts afresh: seeds the editor's random generator with `seed` and
  // writes the lines that set up a replay like the editor now stands.
  void Start(const TKromaF& editor, std::uint32_t seed);
  // Ends the recording; the script so far stays in Text().
  void Stop();
  std::string Text() const;
  // Each line as it is written, also the first ones (the script window
  // shows them as they come).
  std::function<void(const std::string& line)> OnLine;

  // A prompt the user answered (nullopt: cancelled) during an action.
  void Answered(const std::optional<std::string>& answer);

  // Outermost actions only; `depth` counts the open ones. End says whether
  // the action is to be written (after the answers given during it).
  void Begin() { ++depth_; }
  bool End(bool failed);
  void Write(std::string_view line);
  std::string& Scratch() { return scratch_; }

 private:
  bool recording_ = false;
  int depth_ = 0;
  std::string text_;
  std::string scratch_;
  std::vector<std::string> answers_;  // given during the open action
};

// One action of the user, from its start to its end. `MakeLine` makes the
// call's text; it runs only when the action is written, so an action costs
// a flag test while nothing records.
template <class MakeLine>
class TRecordedAction {
 public:
  TRecordedAction(TActionRecorder* recorder, MakeLine line)
      : recorder_(recorder && recorder->Recording() ? recorder : nullptr),
        line_(std::move(line)),
        exceptions_(recorder_ ? std::uncaught_exceptions() : 0) {
    if (recorder_) recorder_->Begin();
  }
  ~TRecordedAction() {
    if (!recorder_ || !recorder_->End(std::uncaught_exceptions() > exceptions_)) return;
    if constexpr (std::is_invocable_v<MakeLine&, std::string&>) {
      // Written into the recorder's own buffer: no allocation per action.
      std::string& line = recorder_->Scratch();
      line.clear();
      line_(line);
      recorder_->Write(line);
    } else {
      recorder_->Write(line_());
    }
  }
  TRecordedAction(const TRecordedAction&) = delete;
  TRecordedAction& operator=(const TRecordedAction&) = delete;

 private:
  TActionRecorder* recorder_;
  MakeLine line_;
  int exceptions_;
};

// Script text: a quoted string, a value as a literal, keys held as
// app.press and its kin take them ("ctrl+shift", "" for none).
std::string JsString(std::string_view text);
std::string JsLiteral(const Variant& value);
std::string_view KeysText(TShiftState shift);
std::string_view ButtonText(TMouseButton button);
// Appends "app.move(12, 30, "")": a call with two integers and then the
// button and the keys, already quoted (an empty button is left out).
void AppendMouseCall(std::string& out, std::string_view call, int x, int y, std::string_view button,
                     std::string_view keys);

}  // namespace kroma
