/*
 * Keeps named presets as "name=values" lines, loaded from a data file and held sorted, and wraps
 * them in a menu shown by a tool window's tree control. Add, Replace and Delete change the lines
 * in memory and then rewrite the whole file through Save. Load must therefore run first, or the
 * next change writes a file holding only the new lines. TPresetMenu asks for names, calls the
 * list, and redraws the tree through Show, passing the index the list returns so the added or
 * updated preset stays chosen.
 */
#include "editor/windows/PresetList.h"

#include <algorithm>
#include <fstream>

#include "core/FileIO.h"
#include "editor/Prompts.h"
#include "editor/windows/ToolWindow.h"

namespace kroma {

TPresetList::TPresetList(TAppPaths paths, std::string fileName) : paths_(std::move(paths)), fileName_(std::move(fileName)) {}

void TPresetList::Load() {
  lines_.clear();
  std::ifstream in(DataFileToRead(paths_, fileName_));
  std::string line;
  while (std::getline(in, line)) {
    // Drops a trailing carriage return left by CRLF files. Blank lines are skipped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines_.push_back(line);
  }
  // Sorting keeps the indices equal to the tree's node order, and lets Add insert with
  // upper_bound.
  std::sort(lines_.begin(), lines_.end());
}

std::vector<std::string> TPresetList::Names() const {
  std::vector<std::string> names;
  // A line without "=" gives npos, so its whole text is the name.
  for (const std::string& line : lines_) names.push_back(line.substr(0, line.find('=')));
  return names;
}

std::string TPresetList::Values(int i) const {
  const std::string& line = lines_.at(static_cast<std::size_t>(i));
  const std::size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

bool TPresetList::ValidName(const std::string& name) {
  return !name.empty() && name.find_first_of("=,\r\n") == std::string::npos;
}

int TPresetList::Add(const std::string& name, const std::string& values) {
  const std::string line = name + "=" + values;
  // The insertion keeps the whole-line sort. An equal line goes after the existing duplicates, and
  // that position is returned.
  const auto at = std::upper_bound(lines_.begin(), lines_.end(), line);
  const int index = static_cast<int>(at - lines_.begin());
  lines_.insert(at, line);
  Save();
  return index;
}

int TPresetList::Replace(int i, const std::string& name, const std::string& values) {
  // The edited line is re-sorted by Add, so a renamed preset may come back at a different index.
  lines_.erase(lines_.begin() + i);
  return Add(name, values);
}

void TPresetList::Delete(int i) {
  lines_.erase(lines_.begin() + i);
  Save();
}

void TPresetList::Save() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  // Lines are read through DataFileToRead but saved through DataFileToWrite.
  WriteFileAtomic(DataFileToWrite(paths_, fileName_), text.data(), text.size());
}

TPresetMenu::TPresetMenu(TToolWindow& window, IPrompts& prompts, TPresetList list, std::string listControl,
                         std::string caption, std::string prompt)
    : window_(window), prompts_(prompts), list_(std::move(list)), listControl_(std::move(listControl)),
      caption_(std::move(caption)), prompt_(std::move(prompt)) {}

void TPresetMenu::Load() {
  list_.Load();
  Show(-1);
}

int TPresetMenu::Selected() const { return window_.Control(listControl_).Selected; }

void TPresetMenu::Show(int selected) {
  TToolControl& control = window_.Control(listControl_);
  control.Nodes.clear();
  for (const std::string& name : list_.Names()) control.Nodes.push_back({.Caption = name});
  control.Selected = selected;
  // Notifies the view that the list control changed so it redraws the names.
  window_.ShowAgain(listControl_);
}

bool TPresetMenu::AskName(std::string& name) {
  // A cancelled box or an empty name returns false with no message.
  if (!prompts_.InputQuery(caption_, prompt_, name) || name.empty()) return false;
  if (!TPresetList::ValidName(name)) {
    prompts_.ShowMessage("Error in Presets");
    return false;
  }
  return true;
}

void TPresetMenu::Add(const std::string& values) {
  std::string name;
  if (AskName(name)) Show(list_.Add(name, values));
}

void TPresetMenu::Delete() {
  const int i = Selected();
  if (i < 0) return;
  list_.Delete(i);
  Show(-1);
}

void TPresetMenu::Update(const std::string& values) {
  const int i = Selected();
  if (i < 0) {
    prompts_.ShowMessage("No item selected!");
    return;
  }
  // The input box starts with the current name, so pressing OK keeps the name and replaces only
  // the values.
  std::string name = list_.Names()[static_cast<std::size_t>(i)];
  if (AskName(name)) Show(list_.Replace(i, name, values));
}

}  // namespace kroma
