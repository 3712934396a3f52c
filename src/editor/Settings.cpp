/*
 * Decides where the program's data and settings files live, and maps the main window's placement
 * to and from the "Window" section of a TIniFile. Every folder passes through WithSlash before a
 * file name is appended. The app folder is used when IsWritable or a probe file says it accepts
 * new files; otherwise the configuration folder from TAppPaths, or from the XDG and HOME rules, is
 * used.
 */
#include "editor/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/IniFile.h"

namespace kroma {

std::string WithSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // An empty folder becomes "/".
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string FindDataFolder(const std::string& exeFolder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path beside(exeFolder);
  // A trailing slash leaves no filename. Stepping up first turns "/usr/bin/" into "/usr/bin", so
  // the installed check looks in "/usr/share/kroma" and not "/usr/bin/share/kroma".
  if (!beside.has_filename()) beside = beside.parent_path();  // "/usr/bin/"
  // The error_code overload turns a missing or unreadable path into false instead of an exception.
  if (fs::is_regular_file(beside / "patterns.bmp", ec)) return WithSlash(exeFolder);
  const fs::path installed = beside.parent_path() / "share" / "kroma";
  if (fs::is_regular_file(installed / "patterns.bmp", ec)) return WithSlash(installed.string());
  // When neither folder holds patterns.bmp, the executable's folder is used anyway.
  return WithSlash(exeFolder);
}

bool FolderWritable(const std::string& folder) {
  // access() says yes to root everywhere; only creating a file tells.
  std::string probe = WithSlash(folder) + ".kroma-write-test-" + std::to_string(::getpid());
  // O_EXCL fails on an existing file, so a file of that name is never overwritten or removed. The
  // pid in the name keeps two running copies apart.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

std::string UserConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // Only an absolute XDG_CONFIG_HOME is used. A relative or empty value falls through to HOME.
  if (xdg && *xdg == '/') return WithSlash(xdg) + "kroma/";
  const char* home = std::getenv("HOME");
  // Without a usable HOME, the folder is "/tmp/.config/kroma/".
  return WithSlash(home && *home ? home : "/tmp") + ".config/kroma/";
}

std::string SettingsFilePath(const TAppPaths& paths) {
  std::string name = paths.ExeName + ".ini";
  bool writable = paths.IsWritable ? paths.IsWritable(paths.AppFolder) : FolderWritable(paths.AppFolder);
  if (writable) return WithSlash(paths.AppFolder) + name;
  return WithSlash(paths.ConfigFolder.empty() ? UserConfigFolder() : paths.ConfigFolder) + name;
}

namespace {
std::string ConfigFolderOf(const TAppPaths& paths) {
  return WithSlash(paths.ConfigFolder.empty() ? UserConfigFolder() : paths.ConfigFolder);
}

bool AppFolderWritable(const TAppPaths& paths) {
  return paths.IsWritable ? paths.IsWritable(paths.AppFolder) : FolderWritable(paths.AppFolder);
}
}  // namespace

std::string DataFileToRead(const TAppPaths& paths, const std::string& name) {
  // The copy the program writes when it has one, else the other (the
  // shipped file of a read-only install).
  const std::string app = WithSlash(paths.AppFolder) + name, config = ConfigFolderOf(paths) + name;
  const std::string& written = AppFolderWritable(paths) ? app : config;
  std::error_code ec;
  if (std::filesystem::is_regular_file(written, ec)) return written;
  // Comparing addresses tells which string was chosen. Example: with a writable app folder that
  // lacks the file, the config folder's path is returned, whether or not that file exists.
  return &written == &app ? config : app;
}

std::string DataFileToWrite(const TAppPaths& paths, const std::string& name) {
  if (AppFolderWritable(paths)) return WithSlash(paths.AppFolder) + name;
  std::error_code ec;
  // A failure to create the folders is ignored here and only shows when the file is written.
  std::filesystem::create_directories(ConfigFolderOf(paths), ec);
  return ConfigFolderOf(paths) + name;
}

TWindowPlacement ReadWindowPlacement(const TIniFile& ini) {
  TWindowPlacement w;
  // A missing key reads as "maximized", so a fresh settings file gives a maximized window.
  std::string state = ini.ReadString("Window", "State", "maximized");
  if (state == "maximized") {
    w.State = TWindowState::Maximized;
  } else if (state == "normal") {
    w.State = TWindowState::Normal;
    // Missing bounds default to 0, 0 and 500 x 400.
    w.Left = ini.ReadInteger("Window", "Left", 0);
    w.Top = ini.ReadInteger("Window", "Top", 0);
    w.Width = ini.ReadInteger("Window", "Width", 500);
    w.Height = ini.ReadInteger("Window", "Height", 400);
  } else {
    // Any other text, "minimized" included, gives AsDesigned, so reading never yields Minimized.
    w.State = TWindowState::AsDesigned;
  }
  return w;
}

void WriteWindowPlacement(TIniFile& ini, const TWindowPlacement& window) {
  switch (window.State) {
    case TWindowState::Normal:
      ini.WriteString("Window", "State", "normal");
      ini.WriteInteger("Window", "Left", window.Left);
      ini.WriteInteger("Window", "Top", window.Top);
      ini.WriteInteger("Window", "Width", window.Width);
      ini.WriteInteger("Window", "Height", window.Height);
      break;
    case TWindowState::Maximized:
      ini.WriteString("Window", "State", "maximized");
      break;
    // Nothing is written, so State and bounds from an earlier save stay in the file.
    case TWindowState::Minimized:
    case TWindowState::AsDesigned:
      break;
  }
}

}  // namespace kroma
