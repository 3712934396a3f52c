#pragma once
// The help window: the topics on the left (the guide, a page per menu with
// every command, a page per tool window, the scripting objects), the page
// on the right, and a search box over the commands and windows. Pages come
// from editor/HelpPages.h.
#include <QWidget>
#include <string>

class QLineEdit;
class QTextBrowser;
class QTreeWidget;

namespace kroma {

class TKromaF;

class THelpWindow : public QWidget {
 public:
  explicit THelpWindow(TKromaF& editor, QWidget* parent = nullptr);

  // Shows a page by its key ("contents", "window/TKromaEffectsF"); an
  // unknown key shows the contents.
  void ShowTopic(const std::string& key);
  // Shows the page of what holds `text`; empty text shows the contents.
  void Search(const QString& text);
  const std::string& Topic() const { return topic_; }
  QTextBrowser& Page() { return *page_; }

 private:
  void Fill();

  TKromaF& editor_;
  QLineEdit* search_ = nullptr;
  QTreeWidget* topics_ = nullptr;
  QTextBrowser* page_ = nullptr;
  std::string topic_;
};

}  // namespace kroma
