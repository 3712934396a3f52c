/*
 * Implements the screenless ports. TScriptedPrompts takes one queued answer per prompt through
 * Next and logs a Record for every prompt and message. TManualDesktop keeps its clipboard, screen
 * and printer as owned copies and drives its timer from a clock that moves only through Advance or
 * AdvanceClock. TRecordingPrinter and TRecordingView only store what they are told. A test queues
 * answers with Answer, runs the editor, then checks Log, Jobs, Status and the other recorded
 * fields.
 */
#include "editor/ScriptedPorts.h"

#include <algorithm>

#include "core/Canvas.h"
#include "core/Error.h"
#include "core/ColorText.h"
#include "core/IniFile.h"
#include "core/IntList.h"

namespace kroma {
namespace {

// "#RRGGBB", red first, as colours are written in text.
}  // namespace

// Answers are used oldest first. Once the queue is empty every prompt gets std::nullopt, which
// each caller below treats as a cancel.
std::optional<std::string> TScriptedPrompts::Next() {
  if (answers_.empty()) return std::nullopt;
  std::optional<std::string> a = std::move(answers_.front());
  answers_.pop_front();
  return a;
}

std::vector<std::string> TScriptedPrompts::Messages() const {
  std::vector<std::string> out;
  for (const Record& r : log_)
    if (r.Kind == "message") out.push_back(r.Text);
  return out;
}

bool TScriptedPrompts::InputQuery(const std::string& caption, const std::string& prompt, std::string& text) {
  std::optional<std::string> answer = Next();
  // On cancel the logged answer is the default text, so the log shows what the caller ends up
  // with. The text argument itself is left untouched.
  log_.push_back({"input", caption, prompt, text, answer.value_or(text)});
  if (!answer) return false;
  text = std::move(*answer);
  return true;
}

void TScriptedPrompts::ShowMessage(const std::string& text) { log_.push_back({"message", "", text, "", ""}); }

bool IsYesAnswer(const std::string& answer) {
  static constexpr char kYes[] = "yes";
  // Only exactly three characters can match, so "y" and "yes " both give false.
  if (answer.size() != 3) return false;
  // OR-ing 0x20 maps ASCII capitals onto lower case, so "YES", "Yes" and "yEs" all match the
  // lower-case table.
  for (std::size_t i = 0; i < 3; ++i)
    if ((answer[i] | 0x20) != kYes[i]) return false;
  return true;
}

bool TScriptedPrompts::AskYesNo(const std::string& text) {
  // A cancelled or missing answer counts as "no", so a question nobody scripted never confirms.
  std::string answer = Next().value_or("no");
  log_.push_back({"question", "", text, "", answer});
  return IsYesAnswer(answer);
}

bool TScriptedPrompts::ChooseOpenFile(const TFileChoice& choice, std::string& path) {
  std::optional<std::string> a = Next();
  log_.push_back({"open", choice.Title, "", choice.InitialPath, a.value_or("")});
  if (!a) return false;
  path = *a;
  return true;
}

bool TScriptedPrompts::ChooseSaveFile(const TFileChoice& choice, std::string& path) {
  std::optional<std::string> a = Next();
  log_.push_back({"save", choice.Title, "", choice.InitialPath, a.value_or("")});
  if (!a) return false;
  path = *a;
  return true;
}

bool TScriptedPrompts::ChooseColor(TColor& color) {
  std::optional<std::string> a = Next();
  log_.push_back({"color", "", "", "", a.value_or("")});
  // The colour is set only when an answer exists and ParseHashColor accepts it. Otherwise the
  // result is false.
  return a && ParseHashColor(*a, color);
}

bool TScriptedPrompts::ChooseScreenArea(const TBitmap& screen, TRect& area) {
  std::optional<std::string> a = Next();
  // The default-text slot records the offered screen's size, for example "800 x 600".
  log_.push_back({"area", "", "", std::to_string(screen.Width()) + " x " + std::to_string(screen.Height()), a.value_or("")});
  if (!a) return false;
  const auto v = ParseIntList(*a, 4);
  // Fewer or more than four numbers, or a text ParseIntList rejects, cancels the choice and leaves
  // area unchanged.
  if (!v || v->size() != 4) return false;
  area = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
  return true;
}

bool TScriptedPrompts::ChooseFont(TFont& font) {
  std::optional<std::string> a = Next();
  log_.push_back({"font", "", "", font.Name, a.value_or("")});
  if (!a || a->empty()) return false;
  // For "Mono,12" the comma is at 4, the size comes from "12" and the name is "Mono". For "Mono",
  // find gives npos, substr(0, npos) takes the whole text, and the size stays font.Size.
  std::size_t comma = a->find(',');
  int size = font.Size;
  // A size that is not a number cancels before either font field changes.
  if (comma != std::string::npos && !TryStrToInt(std::string_view(*a).substr(comma + 1), size)) return false;
  font.Name = a->substr(0, comma);
  font.Size = size;
  return true;
}

TManualDesktop::TManualDesktop() = default;
TManualDesktop::~TManualDesktop() = default;

bool TManualDesktop::GetClipboardImage(TBitmap& image) {
  if (!clipboard_) return false;
  image = *clipboard_;
  return true;
}

void TManualDesktop::SetClipboardImage(const TBitmap& image) { clipboard_ = std::make_unique<TBitmap>(image); }

void TManualDesktop::StartTimer(int intervalMs, std::function<void()> onTick) {
  timerRunning_ = true;
  timerInterval_ = intervalMs;
  onTick_ = std::move(onTick);
  // An interval below 1 ms ticks every millisecond, as a real timer would
  // as fast as it can.
  nextTick_ = clock_ + static_cast<std::uint64_t>(std::max(intervalMs, 1));
}

void TManualDesktop::Advance(std::uint32_t ms) {
  // Example: with the clock at 0 and an interval of 100, Advance(250) runs ticks at 100 and 200.
  // It leaves the clock at 250 and the next tick due at 300.
  const std::uint64_t end = clock_ + ms;
  // timerRunning_ is read again on every pass, so a callback that calls StopTimer ends the run at
  // once.
  while (timerRunning_ && nextTick_ <= end) {
    // The clock and the next due time move before the callback runs. So TickCount inside it reads
    // the tick's own time, and a StartTimer called from it reschedules from that time without
    // being overwritten.
    clock_ = nextTick_;
    nextTick_ += static_cast<std::uint64_t>(std::max(timerInterval_, 1));
    if (onTick_) onTick_();
  }
  // The clock always lands on the end, even when the timer stopped part way.
  clock_ = end;
}

void TManualDesktop::StopTimer() { timerRunning_ = false; }

void TManualDesktop::Tick() {
  // Moves neither the clock nor the next due time.
  if (timerRunning_ && onTick_) onTick_();
}

bool TManualDesktop::GrabScreen(TBitmap& screen) {
  if (!screen_) return false;
  screen = *screen_;
  return true;
}

void TManualDesktop::SetScreen(const TBitmap& screen) { screen_ = std::make_unique<TBitmap>(screen); }

TRecordingPrinter& TManualDesktop::UsePrinter() {
  // The printer is created on first use and kept, so Printer() returns null until this runs and
  // the same object afterwards.
  if (!printer_) printer_ = std::make_unique<TRecordingPrinter>();
  return *printer_;
}

void TRecordingPrinter::Print(const TBitmap& picture, const TRect& target) {
  // A failing job throws before anything is recorded, so Jobs holds only jobs that printed.
  if (Fail) throw Error("The printer stopped the job");
  Jobs.push_back({picture.Width(), picture.Height(), target});
}

void TRecordingView::SetStatusText(int panel, const std::string& text) {
  // Status has four panels, and any index outside 0..3 is ignored.
  if (panel >= 0 && panel < static_cast<int>(Status.size())) Status[static_cast<std::size_t>(panel)] = text;
}

void TRecordingView::SetToolButton(const std::string& button, const std::string& commandId) {
  ToolButtons.emplace_back(button, commandId);
}

std::string TRecordingView::ToolButton(const std::string& button) const {
  // The search runs newest first, so the last assignment for a button wins. A button never set
  // gives an empty string.
  for (auto it = ToolButtons.rbegin(); it != ToolButtons.rend(); ++it)
    if (it->first == button) return it->second;
  return {};
}

void TRecordingView::ShowHelp(const std::string& file, const std::string& topic) {
  HelpFile = file;
  HelpTopic = topic;
}

}  // namespace kroma
