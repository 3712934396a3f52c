/*
 * Runs the built program through the shell in a fresh temporary folder and reads back its exit
 * code and both output streams. TScratch creates the folder when constructed and deletes it and
 * its contents when destroyed. Write puts input files there, Batch writes script.js and orders the
 * arguments, Kroma adds the display-free environment, and KromaWith builds and runs the command.
 * ExpectCases turns a whole case table into one script, so one run checks every case.
 */
#include "KromaRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kroma::test {
namespace {

// Single quotes stop the shell from expanding anything. An embedded quote becomes '\'' (close,
// escaped quote, reopen), so it's turns into 'it'\''s'.
std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Binary mode keeps the bytes exactly as the program wrote them.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::vector<std::string> TKromaResult::OutLines() const {
  std::vector<std::string> lines;
  std::stringstream s(Out);
  // getline drops the last newline, so "a\nb\n" gives two lines, not a trailing empty one.
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

TScratch::TScratch() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kroma-script-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so pattern then holds the new folder's path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TScratch::~TScratch() {
  std::error_code ignored;
  // The error_code form keeps a failed cleanup from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string TScratch::Write(const std::string& name, const std::string& text) const {
  std::ofstream(File(name), std::ios::binary) << text;
  return File(name);
}

TKromaResult TScratch::Kroma(const std::vector<std::string>& args) const {
  // No display and a Qt platform that does not exist: a batch run must not
  // need either.
  return KromaWith({"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=none"}, args);
}

TKromaResult TScratch::KromaWith(const std::vector<std::string>& environment,
                                 const std::vector<std::string>& args) const {
  std::string command = "cd " + ShellQuote(path_) + " && env";
  for (const std::string& e : environment) command += " " + ShellQuote(e);
  command += " " + ShellQuote(KROMA_EXE);
  for (const std::string& a : args) command += " " + ShellQuote(a);
  // Both streams go to files in the scratch folder, and each run overwrites those of the previous
  // one.
  command += " >" + ShellQuote(File("stdout.txt")) + " 2>" + ShellQuote(File("stderr.txt"));
  int status = std::system(command.c_str());
  TKromaResult r;
  // A run that ends by a signal, not a normal exit, reports -1.
  r.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.Out = ReadText(File("stdout.txt"));
  r.Err = ReadText(File("stderr.txt"));
  return r;
}

TKromaResult TScratch::Batch(const std::string& script, const std::vector<std::string>& scriptArgs,
                             const std::vector<std::string>& options) const {
  Write("script.js", script);
  std::vector<std::string> args = {"--batch"};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back("script.js");
  // Options go before script.js and script arguments after it, so Batch(s, {"a"}, {"--timeout",
  // "1"}) runs kroma --batch --timeout 1 script.js a.
  args.insert(args.end(), scriptArgs.begin(), scriptArgs.end());
  return Kroma(args);
}

std::string JsQuote(const std::string& text) {
  std::string q = "\"";
  for (char c : text) {
    // Quotes and backslashes get a backslash and newlines become \n. Other characters pass
    // unchanged.
    if (c == '"' || c == '\\') q += '\\';
    if (c == '\n') {
      q += "\\n";
      continue;
    }
    q += c;
  }
  return q + "\"";
}

void ExpectCases(const std::string& setup, const std::vector<TScriptCase>& cases) {
  std::string script = setup + "\n";
  for (const TScriptCase& c : cases) {
    // Wrapping the body in its own function lets it use return and keeps its variables local. A
    // thrown Error prints its message, and a thrown plain value prints itself.
    script += "try { print('= ' + String((function () { " + c.Body +
              " })())); } catch (e) { print('= error: ' + (e && e.message !== undefined ? e.message : e)); }\n";
  }
  TScratch scratch;
  TKromaResult r = scratch.Batch(script);
  ASSERT_EQ(r.Exit, 0) << r.Err;
  std::vector<std::string> lines;
  for (const std::string& line : r.OutLines())
    if (line.rfind("= ", 0) == 0) lines.push_back(line.substr(2));
  ASSERT_EQ(lines.size(), cases.size()) << r.Out;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string& want = cases[i].Expected;
    const std::string& got = lines[i];
    // substr(7) drops "error: ", so the expectation "error: range" is met by any error message
    // containing "range".
    if (want.rfind("error: ", 0) == 0) {
      EXPECT_TRUE(got.rfind("error: ", 0) == 0 && got.find(want.substr(7)) != std::string::npos)
          << "case: " << cases[i].Body << "\n  got: " << got << "\n want: " << want;
    } else {
      EXPECT_EQ(got, want) << "case: " << cases[i].Body;
    }
  }
}

}  // namespace kroma::test
