/*
 * Turns the program's arguments into one TCommandLine. ParseCommandLine reads them left to right,
 * with server switches recognised by ServerSwitch. It ends early on help, version, a server exit
 * or the batch script. Any error goes through Problem, which sets Usage mode but keeps the fields
 * read so far. MayHoldQtOptions is a separate check on the same arguments for names Qt may take,
 * and UsageText supplies the text printed for --help and with a problem.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <string_view>

#include "core/Variant.h"
#include "parsers/StringHelpers.h"

namespace kroma {
namespace {

// "/RegServer", "-regserver", "--REGSERVER": the automation server's
// switches, in any letter case.
std::string ServerSwitch(const std::string& arg) {
  // Strips "--" or a single "-" or "/", then lowercases, so "/RegServer" becomes "regserver"; an
  // argument with none of these prefixes, or a name outside the four, gives an empty string, and
  // so does a lone "-".
  std::string_view s = arg;
  if (s.starts_with("--"))
    s.remove_prefix(2);
  else if (s.starts_with("-") || s.starts_with("/"))
    s.remove_prefix(1);
  else
    return {};
  std::string name = ToLowerAscii(s);
  if (name == "regserver" || name == "unregserver" || name == "automation" || name == "embedding") return name;
  return {};
}

// Takes c by value, so the returned copy keeps everything parsed so far, BatchAsked included,
// which main uses to decide whether the problem can be reported before Qt starts.
TCommandLine Problem(TCommandLine c, std::string text) {
  c.Mode = TCommandLine::Usage;
  c.Problem = std::move(text);
  return c;
}

// The longest time limit accepted: about a year.
constexpr double kMaxTimeout = 3.2e7;

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  TCommandLine c;
  bool batch = false;
  bool timeoutGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string server = ServerSwitch(a);
    // The registering switches end parsing at once, whatever follows them.
    if (server == "regserver" || server == "unregserver") {
      c.Mode = TCommandLine::ServerExit;
      return c;
    }
    if (!server.empty()) continue;  // started by a client: nothing to do
    // Help and version win only if no earlier argument was an error, since errors return as soon
    // as they are met: "--bogus --help" gives Usage.
    if (a == "--help" || a == "-h") {
      c.Mode = TCommandLine::Help;
      return c;
    }
    if (a == "--version") {
      c.Mode = TCommandLine::Version;
      return c;
    }
    if (a == "--batch") {
      batch = c.BatchAsked = true;
      continue;
    }
    // Both "--script FILE" and "--script=FILE" are taken; "--script=" is 9 characters, so
    // substr(9) is the value, and an empty value from either form is refused.
    if (a == "--script" || a.starts_with("--script=")) {
      if (!c.Script.empty()) return Problem(c, "one --script at a time");
      if (a == "--script") {
        if (i + 1 >= args.size()) return Problem(c, "--script needs a script file");
        c.Script = args[++i];
      } else {
        c.Script = a.substr(9);
      }
      if (c.Script.empty()) return Problem(c, "--script needs a script file");
      continue;
    }
    // BatchAsked is set before the value is checked, so a bad --timeout is still reported without
    // starting Qt.
    if (a == "--timeout" || a.starts_with("--timeout=")) {
      c.BatchAsked = true;
      std::string value;
      if (a == "--timeout") {
        if (i + 1 >= args.size()) return Problem(c, "--timeout needs a number of seconds");
        value = args[++i];
      } else {
        // "--timeout=" is 10 characters.
        value = a.substr(10);
      }
      std::optional<double> seconds = ParseNumber(value);
      // NaN, infinities, negatives and values over kMaxTimeout (3.2e7 s, about 370 days) are
      // refused; 0 passes.
      if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > kMaxTimeout)
        return Problem(c, "--timeout needs a number of seconds from 0 (no limit) to 32000000, not \"" + value + "\"");
      c.TimeoutSeconds = *seconds;
      timeoutGiven = true;
      continue;
    }
    // A lone "-" counts as an operand; every other argument that starts with a dash, Qt's window
    // options included, is unknown here.
    if (a.starts_with("-") && a != "-") return Problem(c, "unknown option \"" + a + "\"");
    // In batch mode the first operand is the script, and everything after it, options too, goes to
    // Args untouched: "--batch a.js --help" gives Args {"--help"}.
    if (batch) {
      if (!c.Script.empty()) return Problem(c, "--script runs in the window; --batch takes the script alone");
      c.Mode = TCommandLine::Batch;
      c.Script = a;
      c.Args.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      return c;
    }
    if (!c.Image.empty()) return Problem(c, "one image at a time, not \"" + c.Image + "\" and \"" + a + "\"");
    c.Image = a;
  }
  // The loop reaches this point in batch mode only when no operand came, so both checks report a
  // missing script, naming --script first when it was given.
  if (batch && !c.Script.empty()) return Problem(c, "--script runs in the window; --batch takes the script alone");
  if (batch) return Problem(c, "--batch needs a script file");
  // --timeout sets BatchAsked but not batch, so without --batch it is refused here.
  if (timeoutGiven) return Problem(c, "--timeout works only with --batch");
  return c;
}

// Matches by name only, case-sensitive, after one or two dashes and before any "=":
// "--style=fusion" and "-platform" match, a lone "-" does not.
bool MayHoldQtOptions(const std::vector<std::string>& args) {
  static constexpr std::string_view kQtOptions[] = {
      "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
      "qwindowicon", "qwindowtitle", "reverse", "session", "style", "stylesheet", "widgetcount", "display",
      "geometry", "title", "name", "visual", "ncols", "cmap", "nograb", "dograb", "sync", "fn", "font",
      "bg", "background", "fg", "foreground", "btn", "button", "im", "inputstyle", "testability"};
  for (const std::string& arg : args) {
    std::string_view s = arg;
    if (!s.starts_with("-")) continue;
    s.remove_prefix(s.starts_with("--") ? 2 : 1);
    if (std::size_t eq = s.find('='); eq != std::string_view::npos) s = s.substr(0, eq);
    for (std::string_view option : kQtOptions)
      if (s == option) return true;
  }
  return false;
}

std::string UsageText() {
  return "Usage:\n"
         "  kroma [IMAGE]                      start the window, with IMAGE open\n"
         "  kroma --script FILE.js [IMAGE]     start the window and run FILE.js in it\n"
         "  kroma --batch [--timeout SECONDS] FILE.js [ARGS...]\n"
         "                                     run a script with no window; ARGS become app.args\n"
         "  kroma --help | --version\n"
         "\n"
         "Options:\n"
         "  --batch             run FILE.js headless: it draws through gfx and app, print()\n"
         "                      writes to standard output; no display is needed and nothing\n"
         "                      is written beside the program\n"
         "  --timeout SECONDS   stop a batch script that runs longer (default 60, 0 for no\n"
         "                      limit)\n"
         "  --script FILE.js    run FILE.js in the window, as its script window runs it;\n"
         "                      print() also writes to standard output, app.quit() ends the\n"
         "                      program with status 0 and an error ends it with status 1,\n"
         "                      reported as in a batch run\n"
         "  --help              show this text\n"
         "  --version           show the version\n"
         "  /regserver, /unregserver\n"
         "                      accepted for compatibility; exit at once\n"
         "  /automation, /embedding\n"
         "                      accepted and ignored\n"
         "\n"
         "Exit status of a batch run: 0 the script ended, 1 a script error (reported as\n"
         "FILE.js:LINE: message) or a script that cannot be read, 2 the time limit stopped it,\n"
         "64 a command line that cannot be used.\n";
}

}  // namespace kroma
