#pragma once
// The script window "Kroma Script": edits, opens, saves and runs scripts
// that draw on the work image through gfx and app. Scripts run on a worker
// thread (every gfx and app call is carried out on this window's thread),
// so the window stays usable and Stop or Escape interrupts a runaway
// script. Errors are shown with their line in the output pane.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QPlainTextEdit;

namespace kroma {

class IPrompts;
class TCodeEditor;
class TKromaF;
class TQueuedPrompts;
class TScriptThread;
struct TScriptEnvironment;
struct TScriptOutcome;

class TScriptWindow : public QMainWindow {
 public:
  // `scriptPrompts`: the editor's prompts, which app.answer and
  // app.messages use. `dialogs`: where the window asks its own questions
  // (file names, saving); nullptr uses Qt dialogs.
  TScriptWindow(TKromaF& editor, TQueuedPrompts& scriptPrompts, IPrompts* dialogs, std::string scriptsFolder);
  ~TScriptWindow() override;

  // Shows the window centred on `owner` and brings it to the front.
  void ShowOver(QWidget* owner);

  TCodeEditor& Editor() { return *editor_; }
  QPlainTextEdit& Output() { return *output_; }
  QAction* Action(const char* name) const;
  bool Running() const;
  const std::string& ScriptFileName() const { return scriptFileName_; }

  // The tool-bar commands.
  void cmdScriptOpenClick();
  bool cmdScriptSaveClick();  // false when cancelled or failed
  bool cmdScriptSaveAsClick();
  void cmdScriptCloseClick();
  void cmdScriptRunClick();
  // Stop, also on Escape: interrupts the running script, or ends the
  // recording.
  void cmdScriptStopClick();
  // Record: what the user then does in the main window is written into the
  // editor as app calls, until Stop (editor/Recorder.h).
  void cmdScriptRecordClick();
  bool Recording() const;

  // Opens the script file and runs it, as Open and Run do. Each line the
  // script prints also goes to `printed`, and its outcome to `ended`, on
  // this window's thread. False (`problem` says why) when the file cannot
  // be read or a script is running.
  bool RunFile(const std::string& path, std::function<void(const std::string&)> printed,
               std::function<void(const TScriptOutcome&)> ended, std::string& problem);
  // What app.quit() does once the run has ended: ends the program.
  void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }

 private:
  void BuildToolBar();
  bool Start(const std::function<void(const std::string&)>& printed,
             std::function<void(const TScriptOutcome&)> ended);
  void Finished(const TScriptOutcome& outcome);
  void LoadScript(const std::string& path);
  void ShowRunning(bool running);
  void StopRecording();
  void AppendOutput(const QString& text, const QColor& color);
  bool SaveTo(const std::string& path);
  void ShowError(const std::exception& e);

  IPrompts* dialogs_;
  std::unique_ptr<IPrompts> ownDialogs_;
  std::string scriptsFolder_;
  std::string scriptFileName_;
  std::unique_ptr<TScriptEnvironment> env_;
  TCodeEditor* editor_ = nullptr;
  QPlainTextEdit* output_ = nullptr;
  QLabel* state_ = nullptr;
  std::function<void()> quit_;
  std::unique_ptr<TScriptThread> thread_;  // last: stopped first
};

}  // namespace kroma
