#pragma once
// Where the program's files live and what the settings file holds about
// the main window.
#include <functional>
#include <string>

namespace kroma {

class TIniFile;

struct TAppPaths {
  std::string AppFolder;          // the data folder (FindDataFolder); data files are read from here
  std::string ExeName = "kroma";  // the settings file is ExeName + ".ini"
  // Where the settings go when AppFolder cannot be written; empty: the
  // user's configuration folder ($XDG_CONFIG_HOME/kroma, else ~/.config/kroma).
  std::string ConfigFolder;
  // Tells whether a folder accepts new files; empty: FolderWritable.
  std::function<bool(const std::string&)> IsWritable;
};

// Where the data files are for an executable in `exeFolder`: that folder
// when it holds them (a build, a folder copied whole), else
// PREFIX/share/kroma for an executable installed in PREFIX/bin.
std::string FindDataFolder(const std::string& exeFolder);
// Tries to create (and removes) a file in `folder`: true when that works.
bool FolderWritable(const std::string& folder);
// $XDG_CONFIG_HOME/kroma, else $HOME/.config/kroma.
std::string UserConfigFolder();
// AppFolder/ExeName.ini when AppFolder is writable, else the same name in
// the configuration folder.
std::string SettingsFilePath(const TAppPaths& paths);
// A data file the program rewrites (the preset lists): the configuration
// folder's copy when there is one, else the program folder's.
std::string DataFileToRead(const TAppPaths& paths, const std::string& name);
// Where it is written: the program folder when it is writable, else the
// configuration folder (made when missing).
std::string DataFileToWrite(const TAppPaths& paths, const std::string& name);
// `folder` with exactly one trailing '/'.
std::string WithSlash(std::string folder);

enum class TWindowState { AsDesigned, Normal, Maximized, Minimized };

struct TWindowPlacement {
  TWindowState State = TWindowState::Maximized;
  int Left = 0;
  int Top = 0;
  int Width = 500;
  int Height = 400;
};

// Section "Window": "State" is "normal" or "maximized" (the default);
// other text gives AsDesigned. The bounds are read only for "normal".
TWindowPlacement ReadWindowPlacement(const TIniFile& ini);
// A normal window writes its state and bounds, a maximized one its state
// only, a minimised one nothing.
void WriteWindowPlacement(TIniFile& ini, const TWindowPlacement& window);

}  // namespace kroma
