/*
 * Shows the help pages in a window with a search box, a topic tree and a page browser. Fill builds
 * the tree from HelpTopics, with one parent item per group name and each item's key stored under
 * kKeyRole. Choosing an item, or clicking a "help" link, goes through ShowTopic, which renders the
 * page as Markdown and selects the matching item in the list. Typing in the box shows search
 * results, and clearing it shows the contents page.
 */
#include "ui/HelpWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <map>

#include "editor/HelpPages.h"
#include "editor/KromaF.h"

namespace kroma {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kKeyRole = Qt::UserRole;

}  // namespace

THelpWindow::THelpWindow(TKromaF& editor, QWidget* parent) : QWidget(parent, Qt::Window), editor_(editor) {
  setObjectName("KromaHelp");
  setWindowTitle(tr("Kroma - Help"));
  resize(980, 680);
  search_ = new QLineEdit;
  search_->setObjectName("helpSearch");
  search_->setPlaceholderText(tr("Search commands and windows"));
  search_->setClearButtonEnabled(true);
  topics_ = new QTreeWidget;
  topics_->setObjectName("helpTopics");
  topics_->setHeaderHidden(true);
  page_ = new QTextBrowser;
  page_->setObjectName("helpPage");
  // Links are not followed by the browser itself; every click goes to the anchorClicked handler
  // below.
  page_->setOpenLinks(false);
  auto* left = new QWidget;
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(search_);
  leftLayout->addWidget(topics_);
  auto* split = new QSplitter;
  split->addWidget(left);
  split->addWidget(page_);
  split->setStretchFactor(1, 3);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(split);

  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { Search(text); });
  connect(topics_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // Group items carry no key, so choosing one shows nothing new.
    if (item && item->data(0, kKeyRole).isValid()) ShowTopic(item->data(0, kKeyRole).toString().toStdString());
  });
  connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // For a link such as "help:tools" the path "tools" is the topic key.
    if (url.scheme() == QLatin1String("help")) {
      ShowTopic(url.path().toStdString());
    } else if (url.isValid()) {
      page_->setSource(url);
    }
  });
  Fill();
}

void THelpWindow::Fill() {
  std::map<std::string, QTreeWidgetItem*> groups;
  for (const THelpTopic& t : HelpTopics(editor_)) {
    QTreeWidgetItem* parent = nullptr;
    if (!t.Group.empty()) {
      auto& group = groups[t.Group];
      if (!group) {
        group = new QTreeWidgetItem(topics_, {Q(t.Group)});
        // The "Tool windows" group starts collapsed and every other group expanded; groups appear
        // in the order their first topic arrives.
        group->setExpanded(t.Group != "Tool windows");
      }
      parent = group;
    }
    auto* item = parent ? new QTreeWidgetItem(parent, {Q(t.Title)}) : new QTreeWidgetItem(topics_, {Q(t.Title)});
    item->setData(0, kKeyRole, Q(t.Key));
  }
}

void THelpWindow::ShowTopic(const std::string& key) {
  std::string page;
  try {
    page = HelpPage(editor_, key);
    topic_ = key;
  } catch (const std::exception&) {
    // A key that fails to give a page shows the contents page instead.
    page = HelpPage(editor_, "contents");
    topic_ = "contents";
  }
  page_->setMarkdown(Q(page));
  // The list follows a page opened by a link or F1.
  for (QTreeWidgetItemIterator it(topics_); *it; ++it) {
    if ((*it)->data(0, kKeyRole).toString().toStdString() != topic_) continue;
    // Blocking the tree's signals keeps the selection change from calling ShowTopic again.
    QSignalBlocker quiet(topics_);
    topics_->setCurrentItem(*it);
    topics_->scrollToItem(*it);
  }
}

void THelpWindow::Search(const QString& text) {
  if (text.trimmed().isEmpty()) {
    ShowTopic("contents");
    return;
  }
  // topic_ names no tree item while search results are shown.
  topic_ = "search";
  page_->setMarkdown(Q(HelpSearch(editor_, text.trimmed().toStdString())));
}

}  // namespace kroma
