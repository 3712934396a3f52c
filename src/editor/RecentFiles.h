#pragma once
// File > Recent Files: the last images opened or saved, newest first, kept
// in the settings file and opened again from the menu.
#include <string>
#include <vector>

namespace kroma {

class TCommandTable;
class TIniFile;
class TKromaF;

constexpr int kRecentFiles = 8;

// Puts `path` (made absolute) first in the list, once.
void RememberFile(std::vector<std::string>& recent, const std::string& path);
// Section "Recent", keys "File1" .. "File8"; empty keys are skipped.
std::vector<std::string> ReadRecentFiles(const TIniFile& ini);
void WriteRecentFiles(TIniFile& ini, const std::vector<std::string>& recent);
// "Recent1Click" .. "Recent8Click" (shown only while the list has that
// many files) and "RecentClear1Click".
void RegisterRecentFileCommands(TCommandTable& t);

}  // namespace kroma
