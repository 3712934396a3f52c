/*
 * Keeps the recent-files list as absolute paths, newest first and capped at kRecentFiles, and
 * builds the menu rows that show and open it. RememberFile updates the in-memory list, and
 * ReadRecentFiles and WriteRecentFiles move that list to and from the settings section. The
 * commands read f.FRecentFiles each time their caption, enabled state or visible state is asked
 * for, so the menu follows the list without being rebuilt.
 */
#include "editor/RecentFiles.h"

#include <algorithm>
#include <filesystem>

#include "core/Error.h"
#include "core/IniFile.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/WorkImage.h"

namespace kroma {
namespace {

// Built by appending: GCC 12 warns falsely of overlap for "text" + string.
std::string Numbered(std::string_view head, int i, std::string_view tail = {}) {
  std::string text(head);
  text.append(std::to_string(i + 1)).append(tail);
  return text;
}

std::string Key(int i) { return Numbered("File", i); }

// "&3 picture.png  (/home/me/pictures)": the name first, as it is read.
std::string EntryCaption(int i, const std::string& path) {
  const std::filesystem::path p(path);
  std::string name = p.filename().string(), folder = p.parent_path().string();
  std::string caption = Numbered("&", i, " ");
  // Each '&' in the name and folder is doubled so the menu shows it literally. Only the leading
  // number keeps its mnemonic; for example, i = 2 starts the caption with "&3 ".
  for (char c : name + "  (" + folder + ")") caption += c == '&' ? std::string("&&") : std::string(1, c);
  return caption;
}

void OpenRecent(TKromaF& f, int i) {
  if (i >= static_cast<int>(f.FRecentFiles.size())) return;
  const std::string path = f.FRecentFiles[static_cast<std::size_t>(i)];
  std::error_code ec;
  // A path that is gone or is no longer a regular file is removed before the error is thrown, so
  // the menu drops the entry even though the open fails.
  if (!std::filesystem::is_regular_file(path, ec)) {
    f.FRecentFiles.erase(f.FRecentFiles.begin() + i);
    throw Error("\"" + path + "\" is no longer there; it is taken off the list.");
  }
  OpenWorkImage(f, path);
}

}  // namespace

void RememberFile(std::vector<std::string>& recent, const std::string& path) {
  std::error_code ec;
  // If making the path absolute fails, the path is kept as given. Erasing before inserting keeps
  // each path in the list at most once and moves a re-opened file to the front.
  std::string full = std::filesystem::absolute(path, ec).lexically_normal().string();
  if (ec) full = path;
  std::erase(recent, full);
  recent.insert(recent.begin(), full);
  if (recent.size() > kRecentFiles) recent.resize(kRecentFiles);
}

std::vector<std::string> ReadRecentFiles(const TIniFile& ini) {
  std::vector<std::string> recent;
  for (int i = 0; i < kRecentFiles; ++i) {
    std::string path = ini.ReadString("Recent", Key(i), "");
    // Empty keys and duplicates are skipped, so File1=a, File2=a, File3=b reads as {a, b}.
    if (!path.empty() && std::find(recent.begin(), recent.end(), path) == recent.end()) recent.push_back(path);
  }
  return recent;
}

void WriteRecentFiles(TIniFile& ini, const std::vector<std::string>& recent) {
  // Keys past the end of the list are deleted, so a shorter list does not leave entries from an
  // earlier, longer write.
  for (int i = 0; i < kRecentFiles; ++i) {
    if (i < static_cast<int>(recent.size()))
      ini.WriteString("Recent", Key(i), recent[static_cast<std::size_t>(i)]);
    else
      ini.DeleteKey("Recent", Key(i));
  }
}

void RegisterRecentFileCommands(TCommandTable& t) {
  for (int i = 0; i < kRecentFiles; ++i) {
    auto there = [i](const TKromaF& f) { return i < static_cast<int>(f.FRecentFiles.size()); };
    t.Add({.Id = Numbered("Recent", i, "Click"),
           .Path = Numbered("&File/Recent &Files/File ", i),
           .Run = [i](TKromaF& f) { OpenRecent(f, i); },
           .Enabled = there,
           .Caption =
               [i, there](const TKromaF& f) {
                 return there(f) ? EntryCaption(i, f.FRecentFiles[static_cast<std::size_t>(i)])
                                 : Numbered("&", i, " (none)");
               },
           .Visible = there});
  }
  t.Add({.Id = "RecentClear1Click",
         .Path = "&File/Recent &Files/&Clear List",
         .Run = [](TKromaF& f) { f.FRecentFiles.clear(); },
         .Enabled = [](const TKromaF& f) { return !f.FRecentFiles.empty(); },
         .SeparatorBefore = true});
}

}  // namespace kroma
