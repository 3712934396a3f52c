#pragma once
// A named preset list kept in a text file of the program ("KromaFL.txt",
// "KromaQB.txt"): one "name=values" line each, sorted, shown by name.
// Every change rewrites the whole file atomically.
#include <string>
#include <vector>

#include "editor/Settings.h"

namespace kroma {

class IPrompts;
class TToolWindow;

class TPresetList {
 public:
  TPresetList(TAppPaths paths, std::string fileName);
  // The file's lines; a missing file gives none.
  void Load();
  const std::vector<std::string>& Lines() const { return lines_; }
  // The names, the part of each line before "=".
  std::vector<std::string> Names() const;
  // The text after the first "=" of line i.
  std::string Values(int i) const;
  // A name may not hold "=" or ","; false (and nothing changes) for such a
  // name or an empty one. Add and Replace write the file.
  static bool ValidName(const std::string& name);
  // The position the new line takes in the sorted list.
  int Add(const std::string& name, const std::string& values);
  int Replace(int i, const std::string& name, const std::string& values);
  void Delete(int i);

 private:
  void Save() const;
  TAppPaths paths_;
  std::string fileName_;
  std::vector<std::string> lines_;
};

// A window's preset list and its Add, Delete and Update items: the list
// control shows the names; names come from an input box (`caption`,
// `prompt`); a name with "=" or "," gives "Error in Presets", Update with
// no preset chosen "No item selected!".
class TPresetMenu {
 public:
  TPresetMenu(TToolWindow& window, IPrompts& prompts, TPresetList list, std::string listControl, std::string caption,
              std::string prompt);
  // Loads the file and shows the names, none chosen.
  void Load();
  // The chosen preset's position, -1 for none.
  int Selected() const;
  const TPresetList& List() const { return list_; }
  void Add(const std::string& values);
  void Delete();
  void Update(const std::string& values);

 private:
  void Show(int selected);
  bool AskName(std::string& name);
  TToolWindow& window_;
  IPrompts& prompts_;
  TPresetList list_;
  std::string listControl_, caption_, prompt_;
};

}  // namespace kroma
