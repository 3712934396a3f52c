// `kroma --script FILE.js`: the window starts and runs the script through
// its script window; app.quit() ends the program with 0, an error with 1
// as a batch run reports it. On a virtual X display a script captures the
// screen, whose root window has one colour, and finds nothing else: the
// program's own windows are out of the way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "KromaRun.h"
#include "core/Bitmap.h"
#include "core/BmpCodec.h"
#include "core/Types.h"

namespace kroma::test {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Qt's platform libraries keep a few allocations to the end.
const std::string kLeaksOfOthers = "LSAN_OPTIONS=suppressions=" KROMA_SOURCE_DIR "/tests/lsan.supp";

// The window on Qt's offscreen platform, settings in the scratch folder.
TKromaResult RunInWindow(const TScratch& scratch, const std::vector<std::string>& args) {
  return scratch.KromaWith({"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen",
                            "XDG_CONFIG_HOME=" + scratch.File("config"), kLeaksOfOthers},
                           args);
}

TEST(WindowScript, QuitErrorsAndOutput) {
  TScratch scratch;
  struct Case {
    const char* script;
    int exit;
    const char* out;
    const char* err;  // part of standard error
  };
  const Case cases[] = {
      // The image given after the script is open when the script starts.
      {"print(app.pixel(0, 0), app.pixel(2, 1));\napp.quit();\nprint('not reached');\n", 0, "#FF0000 #FF0000\n", ""},
      // Quitting cannot be caught.
      {"try { app.quit(); } catch (e) { print('caught'); }\nprint('not reached');\n", 0, "", ""},
      {"print('a');\nnosuch();\n", 1, "a\n", "s.js:2: ReferenceError: nosuch is not defined"},
  };
  TBitmap red(3, 2, pf24bit);
  red.Fill(RGB(255, 0, 0));
  SaveBmpFile(scratch.File("red.bmp"), red);
  for (const Case& c : cases) {
    scratch.Write("s.js", c.script);
    TKromaResult r = RunInWindow(scratch, {"--script", "s.js", "red.bmp"});
    EXPECT_EQ(r.Exit, c.exit) << c.script << "\n" << r.Err;
    EXPECT_EQ(r.Out, c.out) << c.script;
    EXPECT_TRUE(Contains(r.Err, c.err)) << c.script << "\n got: " << r.Err;
  }
  TKromaResult missing = RunInWindow(scratch, {"--script", "nosuch.js"});
  EXPECT_EQ(missing.Exit, 1);
  EXPECT_TRUE(Contains(missing.Err, "nosuch.js")) << missing.Err;

  // In a batch run app.quit() ends the run with 0 too.
  TKromaResult batch = scratch.Batch("print('before');\napp.quit();\nprint('after');\n");
  EXPECT_EQ(batch.Exit, 0) << batch.Err;
  EXPECT_EQ(batch.Out, "before\n");
}

// Finds a program on the PATH.
std::string Which(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

// A virtual X display for one test, stopped with it.
class TVirtualDisplay {
 public:
  explicit TVirtualDisplay(const std::string& size) {
    const std::string xvfb = Which("Xvfb");
    if (xvfb.empty()) return;
    int n = 140;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
      ++n;
    name_ = ":" + std::to_string(n);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execl(xvfb.c_str(), "Xvfb", name_.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp",
              // Without it the server starts afresh when its last client
              // (xsetroot) leaves, and the root's colour is gone.
              "-noreset", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!std::filesystem::exists(socket)) name_.clear();
  }
  ~TVirtualDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

TEST(WindowScript, CapturesTheScreenWithoutItsOwnWindows) {
  TVirtualDisplay display("640x480x24");
  ASSERT_FALSE(display.Name().empty()) << "Xvfb is needed for this test (scripts/setup.sh installs it)";
  const std::string setRoot = "DISPLAY=" + display.Name() + " xsetroot -solid '#3366CC'";
  ASSERT_EQ(std::system(setRoot.c_str()), 0) << "xsetroot is needed for this test";

  TScratch scratch;
  scratch.Write("capture.js",
                "app.command('Screen1Click');\n"
                "app.save('capture.bmp');\n"
                "app.quit();\n");
  TKromaResult r = scratch.KromaWith({"-u", "WAYLAND_DISPLAY", "DISPLAY=" + display.Name(), "QT_QPA_PLATFORM=xcb",
                                      "XDG_CONFIG_HOME=" + scratch.File("config"), kLeaksOfOthers},
                                     {"--script", "capture.js"});
  ASSERT_EQ(r.Exit, 0) << r.Err;
  TBitmap shot;
  LoadBmpFile(scratch.File("capture.bmp"), shot);
  ASSERT_EQ(shot.Width(), 640);
  ASSERT_EQ(shot.Height(), 480);
  int others = 0;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x)
      if (shot.GetPixel(x, y) != RGB(0x33, 0x66, 0xCC)) ++others;
  EXPECT_EQ(others, 0);
}

}  // namespace
}  // namespace kroma::test
