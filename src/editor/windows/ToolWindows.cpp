/*
 * Keeps the table of tool window classes and each editor's windows. Find resolves a name to a
 * class, first by exact class name and then by that name without its leading T, and Made and Get
 * go through Find, so both spellings reach one window. Get makes a window once, gives it the
 * editor's recorder and tells the view. Open runs the class's own opening step on the window Get
 * returns.
 */
#include "editor/windows/ToolWindows.h"

#include "core/Error.h"
#include "editor/EditorView.h"
#include "editor/KromaF.h"
#include "editor/windows/ToolWindow.h"

namespace kroma {

void TToolWindowClasses::Add(TToolWindowClass windowClass) {
  if (windowClass.Name.empty() || !windowClass.Make) throw Error("A tool window class needs a name and a maker");
  // Find also matches short names, so adding "ToolAirBrushF" after "TToolAirBrushF" is refused
  // too.
  if (Find(windowClass.Name)) throw Error("A second tool window class \"" + windowClass.Name + "\"");
  classes_.push_back(std::move(windowClass));
}

const TToolWindowClass* TToolWindowClasses::Find(std::string_view name) const {
  for (const TToolWindowClass& c : classes_)
    if (c.Name == name) return &c;
  // A window is also known by its own name, its class's without the T.
  for (const TToolWindowClass& c : classes_)
    if (c.Name.size() == name.size() + 1 && c.Name[0] == 'T' && std::string_view(c.Name).substr(1) == name) return &c;
  return nullptr;
}

std::vector<std::string> TToolWindowClasses::Names() const {
  std::vector<std::string> names;
  for (const TToolWindowClass& c : classes_) names.push_back(c.Name);
  return names;
}

TToolWindows::TToolWindows(TKromaF& editor, const TToolWindowClasses& classes) : editor_(editor), classes_(classes) {}

TToolWindows::~TToolWindows() = default;

TToolWindow* TToolWindows::Made(std::string_view className) const {
  const TToolWindowClass* c = classes_.Find(className);
  // Windows are stored under the full class name, so a short name is mapped to it first; a name no
  // class knows is compared as given.
  const std::string_view name = c ? std::string_view(c->Name) : className;
  for (const auto& w : windows_)
    if (w->ClassName() == name) return w.get();
  return nullptr;
}

TToolWindow& TToolWindows::Get(std::string_view className) {
  if (TToolWindow* w = Made(className)) return *w;
  const TToolWindowClass* c = classes_.Find(className);
  if (!c) {
    std::string known;
    for (const std::string& n : classes_.Names()) known += (known.empty() ? "" : ", ") + n;
    throw Error("unknown window \"" + std::string(className) + "\"; the windows are " + known);
  }
  // windows_ owns the new window for the editor's life, so later calls find it through Made.
  windows_.push_back(c->Make(editor_));
  TToolWindow& window = *windows_.back();
  // The recorder is set before the view hears of the window, so a view that reacts at once sees it
  // wired.
  window.Recorder = &editor_.Recorder;
  editor_.View.ToolWindowMade(window);
  return window;
}

TToolWindow& TToolWindows::Open(std::string_view className) {
  TToolWindow& window = Get(className);
  const TToolWindowClass* c = classes_.Find(className);
  // A class without Open leaves the window as Get made it, which may still be hidden.
  if (c && c->Open) c->Open(editor_, window);
  return window;
}

}  // namespace kroma
