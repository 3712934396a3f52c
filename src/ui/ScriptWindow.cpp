/*
 * Hosts a script editor above a read-only output pane and drives a TScriptThread that runs the
 * editor's text. Run, or RunFile after loading a file, starts the thread. Each printed line is
 * appended to the output, and the outcome goes to Finished, which resets the tool-bar and the
 * status. Record makes the editor read-only and lets the editor's action recorder append lines to
 * it until Stop. Running and recording exclude each other, because every command that starts one
 * first checks for the other. Open, Save and Close ask their questions through dialogs_.
 */
#include "ui/ScriptWindow.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QToolBar>
#include <filesystem>
#include <random>

#include "core/FileIO.h"
#include "editor/KromaF.h"
#include "editor/Prompts.h"
#include "editor/QueuedPrompts.h"
#include "script/ScriptObjects.h"
#include "script/ScriptThread.h"
#include "ui/CodeEditor.h"
#include "ui/JsHighlighter.h"
#include "ui/QtPorts.h"

namespace kroma {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Scripts are small; anything larger is not one.
constexpr std::uint64_t kMaxScriptBytes = std::uint64_t{16} << 20;

TFileChoice ScriptChoice(const char* title, const std::string& folder) {
  return {.Title = title, .Filters = {{"Javascript files", "*.js"}}, .InitialPath = folder, .DefaultExt = "js"};
}

}  // namespace

TScriptWindow::TScriptWindow(TKromaF& editor, TQueuedPrompts& scriptPrompts, IPrompts* dialogs,
                             std::string scriptsFolder)
    : dialogs_(dialogs), scriptsFolder_(std::move(scriptsFolder)) {
  // Without injected dialogs, the window owns Qt ones parented to itself; dialogs_ points at
  // whichever is in use.
  if (!dialogs_) {
    ownDialogs_ = std::make_unique<TQtPrompts>(this);
    dialogs_ = ownDialogs_.get();
  }
  env_ = std::make_unique<TScriptEnvironment>(TScriptEnvironment{editor, scriptPrompts, {}});
  setObjectName("KromaScriptF");
  setWindowTitle(tr("Kroma Script"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  resize(560, 480);

  editor_ = new TCodeEditor;
  editor_->setObjectName("scriptEditor");
  new TJsHighlighter(editor_->document());
  output_ = new QPlainTextEdit;
  output_->setObjectName("scriptOutput");
  output_->setReadOnly(true);
  output_->setMaximumBlockCount(10000);  // a script may print without end
  output_->setFont(editor_->font());
  auto* split = new QSplitter(Qt::Vertical);
  split->addWidget(editor_);
  split->addWidget(output_);
  split->setStretchFactor(0, 4);
  split->setStretchFactor(1, 1);
  setCentralWidget(split);
  state_ = new QLabel;
  statusBar()->addWidget(state_, 1);

  // The thread keeps a reference to *env_, so env_ is built first. ShowRunning needs the actions
  // that BuildToolBar creates, since Action looks them up by name.
  thread_ = std::make_unique<TScriptThread>(this, *env_);
  BuildToolBar();
  ShowRunning(false);
}

TScriptWindow::~TScriptWindow() {
  // The recording writes into this window: it ends with it.
  TActionRecorder& recorder = env_->Editor.Recorder;
  // OnLine captures this window, so it is cleared once recording stops; otherwise a later recorded
  // line would write into a destroyed editor.
  if (recorder.Recording()) recorder.Stop();
  recorder.OnLine = nullptr;
}

void TScriptWindow::BuildToolBar() {
  QToolBar* bar = addToolBar(tr("Script"));
  bar->setObjectName("ToolBar1");
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Each action gets the object name that Action() later finds it by. The handler is a
  // member-function pointer called on this window, and any bool it returns is discarded.
  auto add = [&](const char* name, QStyle::StandardPixmap icon, const QString& hint, auto handler) {
    QAction* action = bar->addAction(style()->standardIcon(icon), hint);
    action->setObjectName(name);
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
  };
  add("cmdScriptOpen", QStyle::SP_DialogOpenButton, tr("Open"), &TScriptWindow::cmdScriptOpenClick);
  add("cmdScriptSave", QStyle::SP_DialogSaveButton, tr("Save"), &TScriptWindow::cmdScriptSaveClick);
  add("cmdScriptSaveAs", QStyle::SP_DriveFDIcon, tr("Save As"), &TScriptWindow::cmdScriptSaveAsClick);
  add("cmdScriptClose", QStyle::SP_DialogCloseButton, tr("Close"), &TScriptWindow::cmdScriptCloseClick);
  bar->addSeparator();
  QAction* run = add("cmdScriptRun", QStyle::SP_MediaPlay, tr("Run (F5)"), &TScriptWindow::cmdScriptRunClick);
  run->setShortcut(Qt::Key_F5);
  add("cmdScriptRecord", QStyle::SP_DialogYesButton, tr("Record what you do in the main window"),
      &TScriptWindow::cmdScriptRecordClick);
  QAction* stop = add("cmdScriptStop", QStyle::SP_MediaStop, tr("Stop (Esc)"), &TScriptWindow::cmdScriptStopClick);
  stop->setShortcut(Qt::Key_Escape);
  // WindowShortcut lets Escape reach Stop from any widget of this window, the editor included.
  stop->setShortcutContext(Qt::WindowShortcut);
}

QAction* TScriptWindow::Action(const char* name) const { return findChild<QAction*>(name); }

bool TScriptWindow::Running() const { return thread_->Running(); }

bool TScriptWindow::Recording() const { return env_->Editor.Recorder.Recording(); }

void TScriptWindow::cmdScriptRecordClick() {
  // Recording clears the editor and forgets the file name, so the recorded script cannot be saved
  // over the file that was open.
  if (Running() || Recording()) return;
  TActionRecorder& recorder = env_->Editor.Recorder;
  output_->clear();
  editor_->clear();
  scriptFileName_.clear();
  editor_->setReadOnly(true);
  recorder.OnLine = [this](const std::string& line) {
    QTextCursor end(editor_->document());
    end.movePosition(QTextCursor::End);
    // A new block is added only after existing text, so the first line does not start below an
    // empty one.
    if (!editor_->document()->isEmpty()) end.insertBlock();
    end.insertText(Q(line));
    editor_->setTextCursor(end);
    editor_->ensureCursorVisible();
  };
  recorder.Start(env_->Editor, std::random_device{}());
  // The actions are set by hand rather than through ShowRunning, which would label the state as
  // running.
  Action("cmdScriptRun")->setEnabled(false);
  Action("cmdScriptRecord")->setEnabled(false);
  Action("cmdScriptStop")->setEnabled(true);
  state_->setText(tr("Recording..."));
}

void TScriptWindow::StopRecording() {
  TActionRecorder& recorder = env_->Editor.Recorder;
  recorder.Stop();
  recorder.OnLine = nullptr;
  editor_->setReadOnly(false);
  editor_->document()->setModified(true);
  ShowRunning(false);
  state_->setText(tr("Recorded."));
}

void TScriptWindow::ShowOver(QWidget* owner) {
  // The window is centred only when it appears; a window already open keeps the place the user
  // gave it.
  if (!isVisible() && owner) {
    QRect frame = geometry();
    frame.moveCenter(owner->frameGeometry().center());
    move(frame.topLeft());
  }
  show();
  raise();
  activateWindow();
}

void TScriptWindow::ShowRunning(bool running) {
  Action("cmdScriptRun")->setEnabled(!running);
  Action("cmdScriptRecord")->setEnabled(!running);
  Action("cmdScriptStop")->setEnabled(running);
  if (running) state_->setText(tr("Running..."));
}

void TScriptWindow::AppendOutput(const QString& text, const QColor& color) {
  QTextCursor cursor(output_->document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat format;
  format.setForeground(color);
  // Each call adds one line in its own colour, without an empty first line in the pane.
  if (!output_->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(text, format);
  output_->setTextCursor(cursor);
  output_->ensureCursorVisible();
}

void TScriptWindow::ShowError(const std::exception& e) { dialogs_->ShowMessage(e.what()); }

void TScriptWindow::cmdScriptRunClick() {
  if (!Recording()) Start({}, {});
}

bool TScriptWindow::Start(const std::function<void(const std::string&)>& printed,
                          std::function<void(const TScriptOutcome&)> ended) {
  if (Running()) return false;
  output_->clear();
  // Messages name only the file part of the path, e.g. "blur.js" for "/scripts/blur.js", or
  // "script" if no file was ever opened or saved.
  std::string name = scriptFileName_.empty() ? "script" : std::filesystem::path(scriptFileName_).filename().string();
  // The text colour is read once here and captured, so every printed line of this run uses it.
  QColor text = output_->palette().color(QPalette::Text);
  bool started = thread_->Start(
      editor_->toPlainText().toStdString(), name,
      [this, text, printed](const std::string& line) {
        AppendOutput(Q(line), text);
        if (printed) printed(line);
      },
      [this, ended = std::move(ended)](const TScriptOutcome& outcome) {
        Finished(outcome);
        if (ended) ended(outcome);
        // Last: ending the program may destroy this window.
        if (outcome.Status == TScriptOutcome::Quit && quit_) quit_();
      });
  if (started) ShowRunning(true);
  return started;
}

bool TScriptWindow::RunFile(const std::string& path, std::function<void(const std::string&)> printed,
                            std::function<void(const TScriptOutcome&)> ended, std::string& problem) {
  if (Running() || Recording()) {
    problem = Running() ? "a script is running" : "a recording is running";
    return false;
  }
  try {
    // LoadScript replaces the editor's text and file name before the run; a failed read leaves
    // both unchanged and turns into problem.
    LoadScript(path);
  } catch (const std::exception& e) {
    problem = e.what();
    return false;
  }
  return Start(printed, std::move(ended));
}

void TScriptWindow::cmdScriptStopClick() {
  if (Recording()) {
    StopRecording();
    return;
  }
  thread_->Stop();
}

void TScriptWindow::Finished(const TScriptOutcome& outcome) {
  ShowRunning(false);
  switch (outcome.Status) {
    case TScriptOutcome::Finished:
    case TScriptOutcome::Quit:
      state_->setText(tr("Ended."));
      break;
    case TScriptOutcome::Interrupted:
      state_->setText(tr("Stopped."));
      AppendOutput(tr("Script stopped."), QColor(160, 80, 0));
      break;
    case TScriptOutcome::Failed: {
      QString where = outcome.Line > 0 ? tr("line %1: ").arg(outcome.Line) : QString();
      AppendOutput(where + Q(outcome.Message), QColor(200, 0, 0));
      state_->setText(tr("Failed."));
      if (outcome.Line > 0) editor_->GoToLine(outcome.Line);
      break;
    }
  }
}

void TScriptWindow::cmdScriptOpenClick() {
  std::string path;
  if (!dialogs_->ChooseOpenFile(ScriptChoice("Select a script", scriptsFolder_), path)) return;
  try {
    LoadScript(path);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void TScriptWindow::LoadScript(const std::string& path) {
  // The read is limited to kMaxScriptBytes (16 << 20, i.e. 16777216 bytes). Its failures come out
  // as exceptions, which both callers catch.
  std::vector<std::uint8_t> bytes = ReadWholeFile(path, kMaxScriptBytes);
  editor_->setPlainText(
      QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  // A fresh load counts as unmodified. The name is stored last, so a failed read keeps the
  // previous one.
  editor_->document()->setModified(false);
  scriptFileName_ = path;
}

bool TScriptWindow::SaveTo(const std::string& path) {
  try {
    QByteArray bytes = editor_->toPlainText().toUtf8();
    // If the write throws, the file name and the modified flag keep their old values and the error
    // is shown.
    WriteFileAtomic(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    scriptFileName_ = path;
    editor_->document()->setModified(false);
    return true;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

bool TScriptWindow::cmdScriptSaveAsClick() {
  std::string path;
  if (!dialogs_->ChooseSaveFile(ScriptChoice("Save script", scriptsFolder_), path)) return false;
  // The chosen name always ends in .js: "notes.txt" becomes "notes.js", and "notes" becomes
  // "notes.js".
  return SaveTo(std::filesystem::path(path).replace_extension(".js").string());
}

bool TScriptWindow::cmdScriptSaveClick() {
  // A script never opened or saved has no name, so Save falls back to Save As.
  if (scriptFileName_.empty()) return cmdScriptSaveAsClick();
  return SaveTo(scriptFileName_);
}

void TScriptWindow::cmdScriptCloseClick() {
  // Yes and then a cancelled or failed save keeps the script.
  if (dialogs_->AskYesNo("Do you want to save this script?") && !cmdScriptSaveClick()) return;
  // Answering no, or yes followed by a successful save, clears the editor and forgets the file
  // name.
  editor_->clear();
  editor_->document()->setModified(false);
  scriptFileName_.clear();
}

}  // namespace kroma
