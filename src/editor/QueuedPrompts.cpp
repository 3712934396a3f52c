/*
 * Serves prompts from a first-in, first-out queue of scripted answers and falls back to the
 * wrapped prompts when the queue is empty. When it falls back, it reports what the wrapped prompts
 * answered through OnInnerAnswer. Next takes the oldest entry under the mutex, so a script
 * thread's Answer and the editor thread's prompts never touch the deque at the same time. Colour,
 * font and screen-area answers are parsed by a one-shot scripted prompts object that holds just
 * that text.
 */
#include "editor/QueuedPrompts.h"

#include "core/Canvas.h"
#include "core/ColorText.h"
#include "editor/ScriptedPorts.h"

namespace kroma {

void TQueuedPrompts::Answer(std::string answer) {
  std::lock_guard lock(mutex_);
  answers_.push_back(std::move(answer));
}

void TQueuedPrompts::AnswerCancel() {
  std::lock_guard lock(mutex_);
  answers_.push_back(std::nullopt);
}

void TQueuedPrompts::ClearAnswers() {
  std::lock_guard lock(mutex_);
  answers_.clear();
}

std::vector<std::string> TQueuedPrompts::TakeMessages() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out(messages_.begin(), messages_.end());
  messages_.clear();
  return out;
}

std::optional<std::optional<std::string>> TQueuedPrompts::Next() {
  std::lock_guard lock(mutex_);
  if (answers_.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

// This runs only on the fallback path, so answers taken from the queue are never passed to
// OnInnerAnswer.
void TQueuedPrompts::Told(bool answered, const std::string& answer) {
  if (OnInnerAnswer) OnInnerAnswer(answered ? std::optional<std::string>(answer) : std::nullopt);
}

namespace {

// The scripted prompts read colour, font and area answers by the same rules.
TScriptedPrompts ReaderOf(const std::string& answer) {
  TScriptedPrompts reader;
  reader.Answer(answer);
  return reader;
}

std::string FontAnswer(const TFont& font) { return font.Name + "," + std::to_string(font.Size); }

}  // namespace

bool TQueuedPrompts::InputQuery(const std::string& caption, const std::string& prompt, std::string& text) {
  if (auto queued = Next()) {
    // A queued cancel returns false and leaves text unchanged, as a cancelled dialog does.
    if (!*queued) return false;
    text = std::move(**queued);
    return true;
  }
  const bool answered = inner_.InputQuery(caption, prompt, text);
  Told(answered, text);
  return answered;
}

void TQueuedPrompts::ShowMessage(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    messages_.push_back(text);
    // Drops the oldest text once the store passes kKeptMessages, so with 1001 messages shown and
    // none taken, the first one is gone.
    if (messages_.size() > kKeptMessages) messages_.pop_front();
  }
  // The text is stored before the wrapped call and outside the lock, so a modal message that stays
  // open does not block a script thread that is queuing answers.
  inner_.ShowMessage(text);
}

bool TQueuedPrompts::AskYesNo(const std::string& text) {
  // A queued cancel counts as No; otherwise IsYesAnswer decides from the text.
  if (auto queued = Next()) return *queued && IsYesAnswer(**queued);
  const bool yes = inner_.AskYesNo(text);
  // This is reported as answered either way, because the wrapped question returns only yes or no.
  Told(true, yes ? "yes" : "no");
  return yes;
}

bool TQueuedPrompts::ChooseOpenFile(const TFileChoice& choice, std::string& path) {
  if (auto queued = Next()) {
    if (!*queued) return false;
    path = std::move(**queued);
    return true;
  }
  const bool chosen = inner_.ChooseOpenFile(choice, path);
  Told(chosen, path);
  return chosen;
}

bool TQueuedPrompts::ChooseSaveFile(const TFileChoice& choice, std::string& path) {
  if (auto queued = Next()) {
    if (!*queued) return false;
    path = std::move(**queued);
    return true;
  }
  const bool chosen = inner_.ChooseSaveFile(choice, path);
  Told(chosen, path);
  return chosen;
}

bool TQueuedPrompts::ChooseColor(TColor& color) {
  // The queued text is read by a scripted prompts object that holds only that answer, and that
  // object's result is returned as this choice's result.
  if (auto queued = Next()) return *queued && ReaderOf(**queued).ChooseColor(color);
  const bool chosen = inner_.ChooseColor(color);
  Told(chosen, HashColor(color));
  return chosen;
}

bool TQueuedPrompts::ChooseScreenArea(const TBitmap& screen, TRect& area) {
  if (auto queued = Next()) return *queued && ReaderOf(**queued).ChooseScreenArea(screen, area);
  const bool chosen = inner_.ChooseScreenArea(screen, area);
  // Reported as Left,Top,Right,Bottom; an area from (10,20) to (110,70) becomes "10,20,110,70". On
  // a cancel, Told ignores this text and reports nullopt.
  Told(chosen, std::to_string(area.Left) + "," + std::to_string(area.Top) + "," + std::to_string(area.Right) + "," +
                   std::to_string(area.Bottom));
  return chosen;
}

bool TQueuedPrompts::ChooseFont(TFont& font) {
  if (auto queued = Next()) return *queued && ReaderOf(**queued).ChooseFont(font);
  const bool chosen = inner_.ChooseFont(font);
  Told(chosen, FontAnswer(font));
  return chosen;
}

}  // namespace kroma
