// Kroma's entry point: the window (with a script run in it, `kroma
// --script FILE.js`), or a script run with no window (`kroma --batch
// FILE.js`); see UsageText for the command line.
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "editor/Settings.h"
#include "script/BatchRun.h"
#include "script/ScriptRun.h"
#include "ui/MainWindow.h"
#include "ui/ScriptWindow.h"

namespace {

constexpr int kUsageExit = 64;
constexpr int kScriptFailed = 1;

int RunBatch(int argc, char** argv, const kroma::TCommandLine& line) {
  // No GUI application: a batch run needs no display and no platform plugin.
  QCoreApplication app(argc, argv);
  kroma::TBatchOptions options;
  options.ScriptPath = line.Script;
  options.Args = line.Args;
  options.TimeoutSeconds = line.TimeoutSeconds;
  options.AppFolder = kroma::FindDataFolder(QCoreApplication::applicationDirPath().toStdString());
  options.ExeName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
  return kroma::RunBatch(options, std::cout, std::cerr);
}

// `--script FILE.js`: the script runs in the window through the script
// window. What it prints goes to standard output as well; an error is
// reported as a batch run reports it and ends the program with status 1;
// app.quit() ends it with 0 (the script window's quit handler).
bool StartScript(kroma::TMainWindow& window, const std::string& path, std::optional<int>& scriptExit) {
  std::string problem;
  auto printed = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
  auto ended = [&window, &scriptExit, path](const kroma::TScriptOutcome& outcome) {
    if (outcome.Status != kroma::TScriptOutcome::Failed) return;
    std::cerr << path << ':' << outcome.Line << ": " << outcome.Message << std::endl;
    scriptExit = kScriptFailed;
    window.close();
    QCoreApplication::exit(kScriptFailed);
  };
  // Shown, so that Stop is at hand.
  window.ScriptWindow().ShowOver(&window);
  if (window.ScriptWindow().RunFile(path, printed, ended, problem)) return true;
  std::cerr << "kroma: " << problem << std::endl;
  return false;
}

int RunWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt has taken its own options out; read the rest again.
  QStringList rest = QCoreApplication::arguments();
  std::vector<std::string> args;
  for (qsizetype i = 1; i < rest.size(); ++i) args.push_back(rest[i].toStdString());
  kroma::TCommandLine line = kroma::ParseCommandLine(args);
  if (line.Mode == kroma::TCommandLine::Usage) {
    std::fprintf(stderr, "kroma: %s\n%s", line.Problem.c_str(), kroma::UsageText().c_str());
    return kUsageExit;
  }
  kroma::TAppPaths paths;
  paths.AppFolder = kroma::FindDataFolder(QCoreApplication::applicationDirPath().toStdString());
  paths.ExeName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
  kroma::TMainWindow window(paths);
  window.ShowAsPlaced();
  if (!line.Image.empty()) window.OpenImage(line.Image);
  std::optional<int> scriptExit;
  if (!line.Script.empty() && !StartScript(window, line.Script, scriptExit)) return kScriptFailed;
  const int exit = app.exec();
  return scriptExit ? *scriptExit : exit;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  kroma::TCommandLine line = kroma::ParseCommandLine(args);
  try {
    switch (line.Mode) {
      case kroma::TCommandLine::Help:
        std::fputs(kroma::UsageText().c_str(), stdout);
        return 0;
      case kroma::TCommandLine::Version:
        std::printf("Kroma %s\n", KROMA_VERSION);
        return 0;
      case kroma::TCommandLine::ServerExit: return 0;
      case kroma::TCommandLine::Batch: return RunBatch(argc, argv, line);
      case kroma::TCommandLine::Usage:
        if (line.BatchAsked || !kroma::MayHoldQtOptions(args)) {
          std::fprintf(stderr, "kroma: %s\n%s", line.Problem.c_str(), kroma::UsageText().c_str());
          return kUsageExit;
        }
        [[fallthrough]];
      case kroma::TCommandLine::Gui:
        // Qt options such as -platform are only known once Qt has read them.
        return RunWindow(argc, argv);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kroma: %s\n", e.what());
    return 1;
  }
  return 0;
}
