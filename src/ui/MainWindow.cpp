#include "ui/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QIcon>
#include <QPixmap>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "core/Bitmap.h"
#include "editor/CommandHelp.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/LongWork.h"
#include "editor/gadgets/SmartShapeGadget.h"
#include "editor/gadgets/Gadget.h"
#include "editor/Modules.h"
#include "editor/QueuedPrompts.h"
#include "editor/WorkImage.h"
#include "files/ImageFiles.h"
#include "ui/ColorListWidget.h"
#include "ui/GadgetWidgets.h"
#include "ui/PatternListWidget.h"
#include "ui/GammaPanel.h"
#include "ui/Icons.h"
#include "editor/windows/ToolWindow.h"
#include "ui/ImageWidget.h"
#include "ui/QtPorts.h"
#include "ui/ControllerMenu.h"
#include "ui/FrameMarkers.h"
#include "ui/ImageConvert.h"
#include "ui/RangeOverlays.h"
#include "ui/HelpWindow.h"
#include "ui/ProgressMonitor.h"
#include "ui/ScriptWindow.h"
#include "ui/ScrollBoxResize.h"
#include "ui/ToolWindowView.h"

namespace kroma {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The menu bar's order; roots it does not name come before Help.
constexpr std::array<std::string_view, 8> kRootOrder = {"File",    "Edit",    "View",    "Image",
                                                       "Range",   "Options", "Gadgets", "Help"};

std::size_t RootRank(const std::string& root) {
  std::string caption = CaptionOf(root);
  auto it = std::find(kRootOrder.begin(), kRootOrder.end(), caption);
  if (it == kRootOrder.end()) return kRootOrder.size() - 1;  // before Help (stable sort keeps Help last)
  return static_cast<std::size_t>(it - kRootOrder.begin());
}

// The tool bar, left to right: drop-down buttons with their menus, then
// the plain buttons. A button whose command no module provides yet is
// shown disabled.
struct TToolSlot {
  const char* name;
  const char* menuRoot;      // drop-down menu, or nullptr
  const char* commandId;     // click command, or nullptr
  const char* startCommand;  // whose image the button shows at start
  const char* hint;
};
constexpr std::array kToolSlots = {
    TToolSlot{"setshape", "@shapes", nullptr, "Line1Click", "Line"},
    TToolSlot{"setbrushstyle", "@brushstyle", nullptr, "BrushClear1Click", "Brush style"},
    TToolSlot{"setwidth", "@linewidth", nullptr, "N1pixel1Click", "Line width"},
    TToolSlot{"setpenmode", "@penmodes", nullptr, "PenCopy1Click", "Pen mode"},
    TToolSlot{"selectcopy", "@copymodes", "selectcopyClick", "Paste1Click", "Copy Selection"},
    TToolSlot{"seteffects", "@effects", nullptr, nullptr, "Effects"},
    TToolSlot{"btnturn", nullptr, "btnturnClick", nullptr, "Turn"},
    TToolSlot{"ToolButton2", nullptr, "ToolButton2Click", nullptr, "Select Range"},
    TToolSlot{"ToolButton5", nullptr, "ToolButton5Click", nullptr, "Pick Brush"},
    TToolSlot{"Floodfill1", nullptr, "Floodfill1Click", nullptr, "Floodfill"},
    TToolSlot{"ToolButton14", "@floodrange", "ToolButton14Click", "ToolButton14Click", "FloodFill Range"},
    TToolSlot{"ToolButton12", nullptr, "ToolButton12Click", nullptr, "Clear Image"},
    TToolSlot{"goUndo", nullptr, "goUndoClick", nullptr, "Undo"},
    TToolSlot{"goRedo", nullptr, "goRedoClick", nullptr, "Redo"},
};

// Status panels and their widths.
constexpr std::array<int, 4> kPanelWidths = {150, 100, 200, 200};

}  // namespace

namespace {

// The first local file of a drag that the program can open, else empty.
std::string DroppedImage(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    std::string path = url.toLocalFile().toStdString();
    if (CanLoadImageFile(path)) return path;
  }
  return {};
}

}  // namespace

void TMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedImage(event->mimeData()).empty()) event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent* event) {
  const std::string path = DroppedImage(event->mimeData());
  if (path.empty()) return;
  event->acceptProposedAction();
  OpenImage(path);
}

TMainWindow::TMainWindow(TAppPaths paths, IPrompts* prompts) {
  setAcceptDrops(true);
  if (!prompts) {
    ownPrompts_ = std::make_unique<TQtPrompts>(this);
    prompts = ownPrompts_.get();
  }
  prompts_ = prompts;
  editorPrompts_ = std::make_unique<TQueuedPrompts>(*prompts_);
  desktop_ = std::make_unique<TQtDesktop>([this](TPoint p) { return image_->mapToGlobal(QPoint(p.x, p.y)); },
                                          [this](const std::exception& e) { ShowError(e); });
  desktop_->Background().BusyChanged = [this](bool busy) {
    for (auto& [name, view] : toolViews_) view->SetBusy(busy);
  };
  editor_ = std::make_unique<TKromaF>(*editorPrompts_, *desktop_, *this, std::move(paths));
  // What the user answers in a dialog goes into a recording, before the
  // action that asked.
  editorPrompts_->OnInnerAnswer = [this](const std::optional<std::string>& answer) {
    editor_->Recorder.Answered(answer);
  };

  setWindowTitle(Q(kAppTitle));
  setWindowIcon(AppIcon());
  BuildCentral();
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  BuildOverlays();
  editor_->FormCreate();
  RefreshActions();
}

TMainWindow::~TMainWindow() {
  // No render may finish into a window that is gone.
  desktop_->Background().Stop();
  for (auto& [name, view] : toolViews_) delete view;
  for (TGadgetWidget* gadget : gadgets_) delete gadget;
  delete help_;
}

void TMainWindow::BuildCentral() {
  image_ = new TImageWidget(*editor_, [this](const std::exception& e) { ShowError(e); });
  scrollBox_ = new QScrollArea;
  scrollBox_->setObjectName("ScrollBox1");
  scrollBox_->setBackgroundRole(QPalette::Dark);
  scrollBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrollBox_->setWidget(image_);
  new TScrollBoxResize(*editor_, scrollBox_->viewport(), image_, [this](const std::exception& e) { ShowError(e); });

  // The colour list scrolls in its own page; the colour panel sits below.
  auto* side = new QWidget;
  side->setFixedWidth(124);
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(4, 4, 4, 4);
  colorList_ = new TColorListWidget(*editor_);
  auto* listPage = new QScrollArea;
  listPage->setObjectName("colorlistPage");
  listPage->setWidget(colorList_);
  listPage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listPage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  sideLayout->addWidget(listPage, 1);
  gamma_ = new TGammaPanel(*editor_);
  sideLayout->addWidget(gamma_);

  auto* central = new QWidget;
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(side);
  layout->addWidget(scrollBox_, 1);
  patterns_ = new TPatternListWidget(*editor_, nullptr);  // its menu comes with the menus
  layout->addWidget(patterns_, 0, Qt::AlignTop);
  setCentralWidget(central);
}

QMenu* TMainWindow::MenuFor(const std::vector<std::string>& parts) {
  std::string key;
  QMenu* menu = nullptr;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    key += (i ? "/" : "") + parts[i];
    auto it = menus_.find(key);
    if (it != menus_.end()) {
      menu = it->second;
      continue;
    }
    QMenu* created = nullptr;
    if (i == 0) {
      created = parts[0].front() == '@' ? new QMenu(this) : menuBar()->addMenu(Q(parts[0]));
    } else {
      created = menu->addMenu(Q(parts[i]));
    }
    created->setObjectName(Q(key));
    connect(created, &QMenu::aboutToShow, this, [this] { RefreshActions(); });
    menus_[key] = created;
    menu = created;
  }
  return menu;
}

void TMainWindow::BuildMenus() {
  const auto& rows = EditorCommands().Rows();
  // Menu bar roots first, in their order.
  std::vector<std::string> roots;
  for (const TCommand& c : rows) {
    std::string root = SplitPath(c.Path).front();
    if (root.front() != '@' && std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const std::string& a, const std::string& b) { return RootRank(a) < RootRank(b); });
  for (const std::string& root : roots) MenuFor({root, ""});
  for (const TCommand& c : rows) {
    std::vector<std::string> parts = SplitPath(c.Path);
    if (parts.size() < 2) continue;
    QMenu* menu = MenuFor(parts);
    if (c.SeparatorBefore && !menu->isEmpty()) menu->addSeparator();
    QAction* action = menu->addAction(CommandIcon(c.Id, c.Path), Q(parts.back()));
    action->setObjectName(Q(c.Id));
    // What it does shows in the status bar while the item is under the pointer.
    action->setStatusTip(Q(std::string(CommandHelpLine(c.Id))));
    if (!c.Shortcut.empty()) {
      QList<QKeySequence> keys{QKeySequence(Q(c.Shortcut))};
      if (!c.OtherShortcut.empty()) keys.append(QKeySequence(Q(c.OtherShortcut)));
      action->setShortcuts(keys);
      // Drop-down menus are not in the menu bar; the window takes their
      // shortcuts, and those that must work while their menu is disabled.
      if (parts.front().front() == '@' || c.ShortcutOutsideMenu) addAction(action);
    }
    action->setCheckable(static_cast<bool>(c.Checked));
    std::string id = c.Id;
    connect(action, &QAction::triggered, this, [this, id] { Run(id); });
    actions_.emplace_back(action, &c);
  }
  // Submenus show the family of their own path.
  for (const auto& [key, menu] : menus_)
    if (key.find('/') != std::string::npos) menu->setIcon(CommandIcon({}, key));
}

void TMainWindow::BuildToolBar() {
  QToolBar* bar = addToolBar(tr("Tools"));
  bar->setObjectName("ToolBar1");
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  std::vector<std::string> placed;
  auto addButton = [&](const TToolSlot& slot) {
    auto* button = new QToolButton;
    button->setObjectName(slot.name);
    QAction* action = slot.commandId ? CommandAction(slot.commandId) : nullptr;
    auto menu = slot.menuRoot ? menus_.find(slot.menuRoot) : menus_.end();
    if (action && menu == menus_.end()) {
      // A plain button runs its command and shows the command's image,
      // also after the action changes (its check mark).
      action->setIcon(CommandIcon(slot.commandId));
      button->setDefaultAction(action);
    } else if (menu != menus_.end()) {
      button->setMenu(menu->second);
      if (action) {
        button->setPopupMode(QToolButton::MenuButtonPopup);
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
      } else {
        button->setPopupMode(QToolButton::InstantPopup);
      }
    } else {
      button->setEnabled(false);  // its command is not there yet
    }
    std::string shown = slot.startCommand ? slot.startCommand : (slot.commandId ? slot.commandId : slot.name);
    button->setIcon(CommandIcon(shown, slot.menuRoot ? slot.menuRoot : ""));
    button->setToolTip(tr(slot.hint));
    bar->addWidget(button);
    buttons_[slot.name] = button;
    if (slot.commandId) placed.push_back(slot.commandId);
  };
  for (std::size_t i = 0; i < kToolSlots.size(); ++i) {
    if (i == 6) bar->addSeparator();
    addButton(kToolSlots[i]);
  }
  // The size spin button: two arrows, one above the other.
  auto* spin = new QWidget;
  spin->setObjectName("SizeSpin");
  auto* spinLayout = new QVBoxLayout(spin);
  spinLayout->setContentsMargins(0, 0, 0, 0);
  spinLayout->setSpacing(0);
  for (auto [id, arrow, hint] : {std::tuple{"SizeSpinUpClick", Qt::UpArrow, "Larger image"},
                                 std::tuple{"SizeSpinDownClick", Qt::DownArrow, "Smaller image"}}) {
    QAction* action = CommandAction(id);
    if (!action) continue;
    auto* half = new QToolButton;
    half->setObjectName(id);
    half->setDefaultAction(action);
    half->setArrowType(arrow);
    half->setToolTip(tr(hint));
    half->setFixedSize(20, 13);
    spinLayout->addWidget(half);
    buttons_[id] = half;
    placed.push_back(id);
  }
  bar->addWidget(spin);
  // Tool-bar commands that the slots above do not name go at the end.
  for (const TCommand& c : EditorCommands().Rows()) {
    if (c.Path.rfind("@toolbar/", 0) != 0) continue;
    if (std::find(placed.begin(), placed.end(), c.Id) != placed.end()) continue;
    auto* button = new QToolButton;
    button->setObjectName(Q(c.Id));
    button->setDefaultAction(CommandAction(c.Id));
    button->setIcon(CommandIcon(c.Id, c.Path));
    bar->addWidget(button);
    buttons_[c.Id] = button;
  }
}

void TMainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(true);
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto* label = new QLabel;
    label->setObjectName(QString("panel%1").arg(i));
    label->setFrameShape(QFrame::StyledPanel);
    if (i + 1 < panels_.size()) {
      label->setFixedWidth(kPanelWidths[i]);
      bar->addWidget(label);
    } else {
      // The last panel takes the rest of the bar: tool hints can be long.
      label->setMinimumWidth(kPanelWidths[i]);
      bar->addWidget(label, 1);
    }
    panels_[i] = label;
  }
}

void TMainWindow::BuildOverlays() {
  QWidget* viewport = scrollBox_->viewport();
  frame_ = new TRangeFrameWidget(*editor_, image_, viewport);
  auto popup = menus_.find("@imgpop");
  float_ = new TFloatImageWidget(*editor_, image_, viewport, popup == menus_.end() ? nullptr : popup->second);
  bof_ = new TFrameMarkerWidget(*editor_, TFrameMarkerWidget::TEdge::Left, image_, viewport);
  eof_ = new TFrameMarkerWidget(*editor_, TFrameMarkerWidget::TEdge::Right, image_, viewport);
  if (auto patterns = menus_.find("@patpopup"); patterns != menus_.end()) patterns_->SetPopup(patterns->second);
  // The smart shapes' menu: the controller's items above the window's own,
  // laid out again each time it opens (checks and user figures follow).
  if (auto shapes = menus_.find("@kelShapeController1"); shapes != menus_.end()) {
    QMenu* menu = shapes->second;
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
      FillControllerMenu(menu, *editor_, [this](const std::string& path) {
        auto* shape = dynamic_cast<TSmartShapeGadget*>(editor_->Gadgets().Find(editor_->FPopupComponent));
        if (!shape) return;
        try {
          ClickGadgetMenuItem(*editor_, *shape, path);
        } catch (const std::exception& e) {
          ShowError(e);
        }
        editor_->FlushChanges();
      });
    });
  }
  for (const auto& gadget : editor_->Gadgets().All()) {
    auto menu = menus_.find(gadget->PopupMenu());
    gadgets_.push_back(new TGadgetWidget(*editor_, *gadget, image_, viewport,
                                         menu == menus_.end() ? nullptr : menu->second,
                                         [this](const std::string& id) { Run(id); }));
  }
  // They are placed through the image widget: follow it when it scrolls.
  for (QScrollBar* bar : {scrollBox_->horizontalScrollBar(), scrollBox_->verticalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] { SyncOverlays(); });
}

QAction* TMainWindow::CommandAction(const std::string& id) const {
  for (const auto& [action, command] : actions_)
    if (command->Id == id) return action;
  return nullptr;
}

QToolButton* TMainWindow::ToolButton(const std::string& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

TScriptWindow& TMainWindow::ScriptWindow() {
  if (!script_) {
    IPrompts* dialogs = ownPrompts_ ? nullptr : prompts_;
    script_ = std::make_unique<TScriptWindow>(*editor_, *editorPrompts_, dialogs, editor_->FAppFolder + "scripts");
    // app.quit(): the program ends as Exit ends it, with status 0.
    script_->SetQuitHandler([this] {
      close();
      QCoreApplication::quit();
    });
  }
  return *script_;
}

void TMainWindow::OpenImage(const std::string& path) {
  RunLong(tr("Open"), [&] { OpenWorkImage(*editor_, path); });
  RefreshActions();
}

void TMainWindow::RunLong(const QString& what, const std::function<void()>& work) {
  // A command over a large image (a whirl, a spray) takes a moment: the
  // pointer says so while it runs, and long work shows its progress after
  // a moment and can be cancelled.
  struct TBusyPointer {
    TBusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyPointer() { QGuiApplication::restoreOverrideCursor(); }
  } busy;
  try {
    TQtProgressMonitor monitor(this, image_, editor_->Image(), what);
    if (!RunCancellable(*editor_, monitor, work))
      statusBar()->showMessage(tr("%1 cancelled; the image is as it was.").arg(what), 5000);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void TMainWindow::Run(const std::string& commandId) {
  const TCommand* command = EditorCommands().Find(commandId);
  QString what = command ? Q(CaptionOf(command->Path)) : Q(commandId);
  if (what.endsWith(QLatin1String("..."))) what.chop(3);
  RunLong(what, [&] { RunCommand(*editor_, commandId); });
  RefreshActions();
}

void TMainWindow::RefreshActions() {
  for (const auto& [action, command] : actions_) {
    if (command->Checked) action->setChecked(command->Checked(*editor_));
    if (command->Enabled) action->setEnabled(command->Enabled(*editor_));
    if (command->Caption) action->setText(Q(command->Caption(*editor_)));
    if (command->Visible) action->setVisible(command->Visible(*editor_));
  }
  if (auto range = menus_.find("&Range"); range != menus_.end())
    range->second->menuAction()->setEnabled(editor_->FRangeMenuEnabled);
}

void TMainWindow::ShowError(const std::exception& e) { prompts_->ShowMessage(e.what()); }

void TMainWindow::ShowAsPlaced() {
  const TWindowPlacement& p = editor_->StartPlacement();
  switch (p.State) {
    case TWindowState::Maximized:
      // Without a window manager "maximised" means nothing: fill the screen.
      if (QScreen* s = screen()) setGeometry(s->availableGeometry());
      showMaximized();
      return;
    case TWindowState::Normal:
      // A settings file may hold anything: keep the window on a sane scale.
      resize(std::clamp(p.Width, 200, 16384), std::clamp(p.Height, 150, 16384));
      move(std::clamp(p.Left, -16384, 16384), std::clamp(p.Top, -16384, 16384));
      show();
      return;
    case TWindowState::AsDesigned:
    case TWindowState::Minimized:
      resize(900, 650);
      show();
      return;
  }
}

TWindowPlacement TMainWindow::CurrentPlacement() const {
  TWindowPlacement p;
  if (isMinimized()) {
    p.State = TWindowState::Minimized;
  } else if (isMaximized()) {
    p.State = TWindowState::Maximized;
  } else {
    p.State = TWindowState::Normal;
    p.Left = pos().x();
    p.Top = pos().y();
    p.Width = width();
    p.Height = height();
  }
  return p;
}

void TMainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  try {
    editor_->FormShow();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void TMainWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    desktop_->StopTimer();
    try {
      editor_->FormClose(CurrentPlacement());
    } catch (const std::exception& e) {
      ShowError(e);
    }
    if (help_) help_->close();
    // Stopped and hidden, not destroyed: this may run inside a script's
    // own call (app.command("Exit1Click")), which the script waits for.
    if (script_) {
      script_->cmdScriptStopClick();
      script_->close();
    }
  }
  event->accept();
}

void TMainWindow::InvalidateImage(const TRect& r) {
  image_->update(QRect(r.Left, r.Top, static_cast<int>(r.Width()), static_cast<int>(r.Height())));
}

void TMainWindow::ImageReplaced() { image_->FollowImageSize(); }

void TMainWindow::SetStatusText(int panel, const std::string& text) {
  if (panel >= 0 && panel < static_cast<int>(panels_.size())) panels_[static_cast<std::size_t>(panel)]->setText(Q(text));
}

void TMainWindow::SetToolButton(const std::string& button, const std::string& commandId) {
  QToolButton* b = ToolButton(button);
  const TCommand* command = EditorCommands().Find(commandId);
  if (!b || !command) return;
  std::string caption = CaptionOf(command->Path);
  b->setIcon(CommandIcon(commandId, command->Path));
  b->setToolTip(Q(caption));
}

void TMainWindow::ShowHelp(const std::string&, const std::string& topic) {
  // The guide (the help file) is one of the window's pages; a topic that
  // is a page's key opens that page, any other the contents, or the page
  // of the tool window F1 was pressed in (its shortcut reaches the tool
  // windows, which are this window's own).
  std::string page = topic;
  for (const auto& [className, view] : toolViews_)
    if (view->isActiveWindow()) page = "window/" + className;
  HelpWindow().ShowTopic(page);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

THelpWindow& TMainWindow::HelpWindow() {
  if (!help_) help_ = new THelpWindow(*editor_);
  return *help_;
}

void TMainWindow::RequestClose() { close(); }

void TMainWindow::ShowScriptWindow() { ScriptWindow().ShowOver(this); }

void TMainWindow::ToolWindowMade(TToolWindow& window) {
  auto* view = new TToolWindowView(window, [this](const std::exception& e) { ShowError(e); }, this);
  toolViews_[window.ClassName()] = view;
}

TToolWindowView* TMainWindow::ToolWindowView(const std::string& className) const {
  auto it = toolViews_.find(className);
  return it == toolViews_.end() ? nullptr : it->second;
}

void TMainWindow::ShowAppIcon(const TBitmap& icon, const std::vector<bool>& transparent) {
  QImage image = BitmapToQImage(icon).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) + static_cast<std::size_t>(x);
      if (i < transparent.size() && transparent[i]) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

void TMainWindow::PlaceImage() {
  if (!scrollBox_) return;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  if (editor_->FImagePlacement == TImagePlacement::TopCenter) alignment = Qt::AlignHCenter | Qt::AlignTop;
  if (editor_->FImagePlacement == TImagePlacement::Center) alignment = Qt::AlignCenter;
  if (scrollBox_->alignment() != alignment) scrollBox_->setAlignment(alignment);
}

void TMainWindow::StackGadgets() {
  std::vector<int> order;
  for (const auto& gadget : editor_->Gadgets().All()) order.push_back(gadget->Z);
  if (order == stacked_) return;
  stacked_ = order;
  // Lowest first: each raise puts a widget above those raised before it.
  std::vector<std::size_t> byZ(gadgets_.size());
  for (std::size_t i = 0; i < byZ.size(); ++i) byZ[i] = i;
  std::stable_sort(byZ.begin(), byZ.end(), [&](std::size_t a, std::size_t b) { return order[a] < order[b]; });
  for (std::size_t i : byZ) gadgets_[i]->raise();
  for (QWidget* overlay : std::initializer_list<QWidget*>{float_, frame_, bof_, eof_})
    if (overlay) overlay->raise();
}

void TMainWindow::HideWhile(const std::function<void()>& grab) {
  // Every window of ours leaves the screen, the desktop repaints what they
  // covered, the grab is taken, and they come back as they were.
  std::vector<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->isHidden()) shown.push_back(w);
  const bool maximized = isMaximized();
  const QRect placed = geometry();
  for (QWidget* w : shown) w->hide();
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  grab();
  for (QWidget* w : shown) w->show();
  if (maximized) {
    showMaximized();
  } else {
    setGeometry(placed);
  }
}

void TMainWindow::SyncOverlays() {
  PlaceImage();
  StackGadgets();
  if (frame_) frame_->Sync();
  for (TFrameMarkerWidget* marker : {bof_, eof_})
    if (marker) marker->Sync();
  if (float_) float_->Sync();
  for (TGadgetWidget* gadget : gadgets_) gadget->Sync();
  if (patterns_) patterns_->update();
  // Tools end themselves (Pick Brush, Select Range): the buttons follow.
  RefreshActions();
}

}  // namespace kroma
