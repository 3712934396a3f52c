/*
 * Builds a Qt window from a TToolWindow model and keeps the two in step. The constructor makes one
 * widget per model control through MakeWidget, lays them out (fixed layouts for the effects and
 * quick-preview windows, a form for any other), fills them through Show, and then subscribes to
 * model.Changed. Widget signals reach the model through Set, Click or Mouse, each wrapped in Guard
 * so failures go to onError_. Model changes come back through Refresh. The updating_ flag is
 * raised while Show writes into widgets, which keeps those writes from echoing back into the
 * model.
 */
#include "ui/ToolWindowView.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "editor/windows/ToolWindow.h"
#include "ui/ImageConvert.h"

namespace kroma {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Folds the keyboard modifiers and the buttons held during the event into one TShiftState bit set;
// a Ctrl-drag with the left button gives ssCtrl | ssLeft.
TShiftState ShiftOf(const QMouseEvent* e) {
  TShiftState s = 0;
  if (e->modifiers() & Qt::ShiftModifier) s |= ssShift;
  if (e->modifiers() & Qt::ControlModifier) s |= ssCtrl;
  if (e->modifiers() & Qt::AltModifier) s |= ssAlt;
  if (e->buttons() & Qt::LeftButton) s |= ssLeft;
  if (e->buttons() & Qt::RightButton) s |= ssRight;
  if (e->buttons() & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

TMouseButton ButtonOf(Qt::MouseButton b) {
  // Anything but right or middle reports mbLeft, including a move, whose button is Qt::NoButton.
  return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

// A picture control: its bitmap at full size, mouse phases to the model.
class TPictureLabel : public QLabel {
 public:
  explicit TPictureLabel(std::function<void(TMousePhase, QMouseEvent*)> onMouse) : onMouse_(std::move(onMouse)) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without tracking, moves arrive only while a button is held.
    setMouseTracking(false);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override { onMouse_(TMousePhase::Down, e); }
  void mouseMoveEvent(QMouseEvent* e) override { onMouse_(TMousePhase::Move, e); }
  void mouseReleaseEvent(QMouseEvent* e) override { onMouse_(TMousePhase::Up, e); }

 private:
  std::function<void(TMousePhase, QMouseEvent*)> onMouse_;
};

}  // namespace

TToolWindowView::TToolWindowView(TToolWindow& model, std::function<void(const std::exception&)> onError,
                                 QWidget* parent)
    : QWidget(parent, Qt::Tool), model_(model), onError_(std::move(onError)) {
  setObjectName(Q(model.ClassName()));
  setWindowTitle(Q(model.Caption()));
  // Every control gets its widget first, keyed by name; the layouts below only place them.
  for (const auto& control : model.Controls()) widgets_[control->Name] = MakeWidget(*control);
  busy_ = new QLabel;
  busy_->setObjectName("busy");

  auto* root = new QVBoxLayout(this);
  // take returns nullptr for a name the model lacks.
  auto take = [this](const char* name) {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
  };
  // The effects window puts the tree and its bar side by side on top, then a captioned row for
  // each of three named bars.
  if (model.ClassName() == "TKromaEffectsF") {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* top = new QHBoxLayout;
    top->addWidget(take("ETree"), 1);
    top->addWidget(take("EBar"));
    root->addLayout(top, 1);
    auto* bars = new QGridLayout;
    int row = 0;
    for (const char* name : {"extrabar", "cxbar", "cybar"}) {
      bars->addWidget(new QLabel(Q(model.Control(name).Caption)), row, 0);
      bars->addWidget(take(name), row++, 1);
    }
    root->addLayout(bars);
    resize(360, 420);
  } else if (model.ClassName() == "TQuickPreviewF") {
    // The preview picture is not stretched to the scroll area, so a large picture scrolls.
    auto* scroll = new QScrollArea;
    scroll->setObjectName("ScrollBox1");
    scroll->setWidget(take("Image1"));
    scroll->setWidgetResizable(false);
    root->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    for (const char* name : {"btnUse", "goSave", "goNext", "trans"}) buttons->addWidget(take(name));
    buttons->addStretch(1);
    root->addLayout(buttons);
    resize(480, 400);
  } else {
    if (model.StayOnTop) setWindowFlag(Qt::WindowStaysOnTopHint);
    // Any other window: its controls one below the other.
    auto* form = new QFormLayout;
    QMenuBar* menu = nullptr;
    QHBoxLayout* bars = nullptr;  // vertical bars that follow each other stand side by side
    for (const auto& control : model.Controls()) {
      QWidget* w = widgets_[control->Name];
      // Menu items get no form row; the menu bar is filled once all rows are placed.
      if (control->Kind == TControlKind::MenuItem) {
        if (!menu) menu = new QMenuBar;
        continue;
      }
      // Consecutive vertical scroll bars share one row, each in a captioned column. Any other
      // control except a menu item resets bars, so the next vertical bar starts a new row.
      if (control->Kind == TControlKind::ScrollBar && !control->Horizontal) {
        if (!bars) {
          bars = new QHBoxLayout;
          form->addRow(bars);
        }
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(Q(control->Caption)), 0, Qt::AlignHCenter);
        w->setMinimumHeight(120);
        column->addWidget(w, 1, Qt::AlignHCenter);
        bars->addLayout(column);
        continue;
      }
      bars = nullptr;
      // A tree with more than eight nodes gets room to show them.
      if (control->Kind == TControlKind::Tree && control->Nodes.size() > 8) w->setMinimumHeight(220);
      // Only these kinds show their caption beside them; check boxes and buttons carry their own
      // text.
      const bool labelled = control->Kind == TControlKind::ScrollBar || control->Kind == TControlKind::SpinEdit ||
                            control->Kind == TControlKind::ColorGrid;
      if (control->Kind == TControlKind::Picture) {
        // Pictures as large as the image scroll.
        auto* scroll = new QScrollArea;
        scroll->setWidget(w);
        scroll->setMinimumSize(240, 180);
        form->addRow(scroll);
        continue;
      }
      form->addRow(labelled ? Q(control->Caption) : QString(), w);
    }
    if (menu) {
      // "File/Open..." is the item "Open..." of the menu "File".
      std::map<std::string, QMenu*> menus;
      for (const auto& control : model.Controls())
        if (control->Kind == TControlKind::MenuItem) {
          const std::string name = control->Name;
          const std::size_t slash = control->Caption.find('/');
          QAction* action = nullptr;
          if (slash == std::string::npos) {
            action = menu->addAction(Q(control->Caption));
          } else {
            // Items with the same prefix share one submenu, made when the prefix is first met:
            // "File/Open..." and "File/Save" both land in "File". The split is at the first slash
            // only.
            QMenu*& sub = menus[control->Caption.substr(0, slash)];
            if (!sub) sub = menu->addMenu(Q(control->Caption.substr(0, slash)));
            action = sub->addAction(Q(control->Caption.substr(slash + 1)));
          }
          // An item checked at build time is made checkable; Show may make others checkable later.
          action->setCheckable(control->Checked);
          action->setChecked(control->Checked);
          // The name is captured by value; the action only reports a Click to the model.
          connect(action, &QAction::triggered, this, [this, name] { Guard([&] { model_.Click(name); }); });
          menuActions_[name] = action;
        }
      root->setMenuBar(menu);
    }
    int pictureCount = 0;
    for (const auto& control : model.Controls()) pictureCount += control->Kind == TControlKind::Picture;
    // For example, 17 controls, or two pictures among 10 controls, take the side-by-side layout.
    if (model.Controls().size() > 16 || pictureCount >= 2) {
      // Many controls, or pictures to compare: the pictures beside a
      // scrolling column of the rest.
      auto* side = new QHBoxLayout;
      auto* pictures = new QVBoxLayout;
      // Rows are taken from the last upward, so removing one never shifts a row still to be
      // visited. Inserting each picture at the front keeps the original order: pictures in rows 2
      // and 5 end up with 2 above 5.
      for (int row = form->rowCount() - 1; row >= 0; --row) {
        QLayoutItem* item = form->itemAt(row, QFormLayout::SpanningRole);
        if (item && qobject_cast<QScrollArea*>(item->widget())) {
          QWidget* picture = item->widget();
          // The row's layout items are ours to delete; the picture moves.
          QFormLayout::TakeRowResult taken = form->takeRow(row);
          delete taken.labelItem;
          delete taken.fieldItem;
          pictures->insertWidget(0, picture, 1);
        }
      }
      // The first picture is the window's main one: it takes most of the height.
      if (pictures->count() > 1) pictures->setStretch(0, 3);
      // The first picture has stretch 3 and each other one stretch 1, but the others may shrink
      // only to 60 pixels high.
      for (int i = 1; i < pictures->count(); ++i)
        if (QWidget* other = pictures->itemAt(i)->widget()) other->setMinimumHeight(60);
      side->addLayout(pictures, 1);
      auto* column = new QWidget;
      column->setLayout(form);
      auto* scroll = new QScrollArea;
      scroll->setWidget(column);
      scroll->setWidgetResizable(true);
      // The column's scroll area is made 24 pixels wider than the form's preferred width.
      scroll->setMinimumWidth(column->sizeHint().width() + 24);
      side->addWidget(scroll);
      root->addLayout(side);
      resize(860, 620);
    } else {
      root->addLayout(form);
    }
  }
  // The busy label sits at the bottom in every layout.
  root->addWidget(busy_);

  // Show fills every widget before Changed is set, so model changes reach this view only from here
  // on.
  for (const auto& control : model.Controls()) Show(*control);
  model.Changed = [this](const std::string& control) { Refresh(control); };
  // A saved placement is applied, and placed_ keeps Refresh from moving the window again.
  if (model.Placement.Known) {
    const auto& p = model.Placement;
    setGeometry(p.Left, p.Top, p.Width, p.Height);
    if (p.Maximized) setWindowState(Qt::WindowMaximized);
    placed_ = true;
  }
  // A modal window keeps the main window from taking input while it shows.
  if (model.Modal) setWindowModality(Qt::ApplicationModal);
  // shown_ records that the window appeared, which makes its placement worth saving at
  // destruction.
  if (model.Visible()) {
    show();
    shown_ = true;
  }
}

TToolWindowView::~TToolWindowView() {
  // Changed captures this view, so it is cleared first; the model must not call Refresh on a
  // destroyed view.
  model_.Changed = nullptr;
  // A window that remembers its place writes it back as it goes.
  if (shown_ && model_.PlacementSaved) {
    TToolWindow::TPlacement p;
    p.Known = true;
    p.Maximized = isMaximized();
    // A maximized window saves its normal geometry, so unmaximizing after a restore returns to the
    // size it had.
    const QRect g = isMaximized() ? normalGeometry() : geometry();
    p.Left = g.x();
    p.Top = g.y();
    p.Width = g.width();
    p.Height = g.height();
    model_.Placement = p;
    // The model's copy is updated before PlacementSaved receives the same values.
    model_.PlacementSaved(p);
  }
}

QWidget* TToolWindowView::ControlWidget(const std::string& name) const {
  auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}

void TToolWindowView::SetBusy(bool busy) {
  // The busy cursor is set on the whole window, so it shows over every control.
  busy_->setText(busy ? "Rendering..." : "");
  if (busy)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
}

void TToolWindowView::Guard(const std::function<void()>& action) {
  try {
    // Exceptions from the model go to onError_, so none escapes into Qt's event handling.
    action();
  } catch (const std::exception& e) {
    onError_(e);
  }
}

QWidget* TToolWindowView::MakeWidget(TToolControl& control) {
  // The name is copied because the slots outlive this call and look the control up by name each
  // time.
  const std::string name = control.Name;
  QWidget* widget = nullptr;
  switch (control.Kind) {
    case TControlKind::ScrollBar: {
      auto* bar = new QScrollBar(control.Horizontal ? Qt::Horizontal : Qt::Vertical);
      if (!control.Horizontal) bar->setMinimumHeight(120);
      connect(bar, &QScrollBar::valueChanged, this, [this, name](int value) {
        if (!updating_) Guard([&] { model_.Set(name, Variant(value)); });
      });
      widget = bar;
      break;
    }
    case TControlKind::CheckBox: {
      auto* box = new QCheckBox(Q(control.Caption));
      connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
        if (!updating_) Guard([&] { model_.Set(name, Variant(on)); });
      });
      widget = box;
      break;
    }
    case TControlKind::Edit: {
      auto* edit = new QLineEdit;
      // textEdited fires only for the user's typing, not for setText in Show, so only edits reach
      // the model.
      connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
        if (!updating_) Guard([&] { model_.Set(name, Variant(text.toStdString())); });
      });
      widget = edit;
      break;
    }
    case TControlKind::Label: widget = new QLabel; break;
    case TControlKind::Tree: {
      auto* tree = new QTreeWidget;
      tree->setHeaderHidden(true);
      std::vector<QTreeWidgetItem*> items;
      for (std::size_t n = 0; n < control.Nodes.size(); ++n) {
        const TTreeNode& node = control.Nodes[n];
        // A node's Parent must index an earlier node, since items holds only the nodes made so
        // far; a Parent below zero makes a top-level item.
        auto* item = node.Parent < 0 ? new QTreeWidgetItem(tree)
                                     : new QTreeWidgetItem(items[static_cast<std::size_t>(node.Parent)]);
        item->setText(0, Q(node.Caption));
        // Each item keeps its node index in UserRole. A click turns that index into the model's
        // node path, and Show selects by it.
        item->setData(0, Qt::UserRole, static_cast<int>(n));
        items.push_back(item);
      }
      connect(tree, &QTreeWidget::itemClicked, this, [this, name](QTreeWidgetItem* item) {
        if (updating_) return;
        const int node = item->data(0, Qt::UserRole).toInt();
        Guard([&] { model_.Set(name, Variant(model_.NodePath(model_.Control(name), node))); });
      });
      widget = tree;
      break;
    }
    case TControlKind::Button: {
      auto* button = new QPushButton(Q(control.Caption));
      connect(button, &QPushButton::clicked, this, [this, name] { Guard([&] { model_.Click(name); }); });
      widget = button;
      break;
    }
    case TControlKind::Picture:
      widget = new TPictureLabel([this, name](TMousePhase phase, QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        Guard([&] { model_.Mouse(name, phase, p.x(), p.y(), ButtonOf(e->button()), ShiftOf(e)); });
      });
      break;
    case TControlKind::MenuItem: widget = new QWidget; break;  // shown in the menu bar
    case TControlKind::ColorGrid: {
      // Swatches in rows of eight; the chosen one shows pressed.
      auto* grid = new QWidget;
      auto* layout = new QGridLayout(grid);
      layout->setSpacing(1);
      layout->setContentsMargins(0, 0, 0, 0);
      for (std::size_t i = 0; i < control.Swatches.size(); ++i) {
        auto* swatch = new QToolButton;
        swatch->setCheckable(true);
        swatch->setFixedSize(18, 18);
        const TColor rgb = ColorToRGB(control.Swatches[i]);
        swatch->setStyleSheet(QString("QToolButton { background: rgb(%1, %2, %3); border: 1px solid gray; }"
                                      "QToolButton:checked { border: 3px solid black; }")
                                  .arg(GetRValue(rgb))
                                  .arg(GetGValue(rgb))
                                  .arg(GetBValue(rgb)));
        const int index = static_cast<int>(i);
        // Clicking sends the swatch's index as the value.
        connect(swatch, &QToolButton::clicked, this, [this, name, index] {
          if (!updating_) Guard([&] { model_.Set(name, Variant(index)); });
        });
        // Swatch i sits at row i / 8, column i % 8, so swatch 10 is in row 1, column 2.
        layout->addWidget(swatch, index / 8, index % 8);
      }
      widget = grid;
      break;
    }
    case TControlKind::Grid: {
      // Rows come from the cell count: 12 cells in 4 columns give 3 rows and a fixed size of 180
      // by 76 pixels. Zero columns give no rows.
      const int rows = control.Columns > 0 ? static_cast<int>(control.Cells.size()) / control.Columns : 0;
      auto* table = new QTableWidget(rows, control.Columns);
      table->horizontalHeader()->hide();
      table->verticalHeader()->hide();
      table->horizontalHeader()->setDefaultSectionSize(44);
      table->verticalHeader()->setDefaultSectionSize(24);
      table->setFixedSize(44 * control.Columns + 4, 24 * rows + 4);
      connect(table, &QTableWidget::itemChanged, this, [this, name, table](QTableWidgetItem* item) {
        if (updating_) return;
        // The edited cell with the others: a cell the model refuses shows again as it was.
        std::string text;
        // The whole table goes to the model as one row-major, comma-joined string: a 2 by 2 table
        // of 1, 2, 3, 4 sends "1,2,3,4", and a missing cell leaves an empty field.
        for (int r = 0; r < table->rowCount(); ++r)
          for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* cell = table->item(r, c);
            if (r || c) text += ',';
            if (cell) text += cell->text().toStdString();
          }
        (void)item;
        Guard([&] { model_.Set(name, Variant(text)); });
        // Show runs even when Set throws, since Guard has already passed the failure to onError_.
        Show(model_.Control(name));
      });
      widget = table;
      break;
    }
    case TControlKind::SpinEdit: {
      // The box's range refuses values outside it as they are typed.
      auto* spin = new QSpinBox;
      connect(spin, &QSpinBox::valueChanged, this, [this, name](int value) {
        if (!updating_) Guard([&] { model_.Set(name, Variant(value)); });
      });
      widget = spin;
      break;
    }
  }
  // Every widget is named after its control, so findChild can reach it by that name.
  widget->setObjectName(Q(name));
  return widget;
}

void TToolWindowView::Show(const TToolControl& c) {
  QWidget* widget = ControlWidget(c.Name);
  if (!widget) return;
  // updating_ stays raised while values are written, so the widgets' own change signals do not
  // send them back to the model as user edits.
  updating_ = true;
  widget->setEnabled(c.Enabled);
  switch (c.Kind) {
    case TControlKind::ScrollBar: {
      auto* bar = static_cast<QScrollBar*>(widget);
      // The range is set before the value, so a position outside the old range is not clamped to
      // it.
      bar->setRange(c.Min, c.Max);
      bar->setValue(c.Position);
      break;
    }
    case TControlKind::CheckBox: {
      auto* box = static_cast<QCheckBox*>(widget);
      box->setChecked(c.Checked);
      box->setText(Q(c.Caption));
      break;
    }
    case TControlKind::Edit: static_cast<QLineEdit*>(widget)->setText(Q(c.Text)); break;
    case TControlKind::Label: static_cast<QLabel*>(widget)->setText(Q(c.Text)); break;
    case TControlKind::Tree: {
      auto* tree = static_cast<QTreeWidget*>(widget);
      // A flat list whose nodes changed (a preset list) is filled again.
      bool flat = true, same = true;
      // Only flat lists are rebuilt; a tree with any child node keeps the items MakeWidget built.
      for (const TTreeNode& node : c.Nodes) flat = flat && node.Parent < 0;
      if (flat) {
        // A flat list is refilled when its length or any caption differs, e.g. when three presets
        // become four.
        same = tree->topLevelItemCount() == static_cast<int>(c.Nodes.size());
        for (int i = 0; same && i < tree->topLevelItemCount(); ++i)
          same = tree->topLevelItem(i)->text(0) == Q(c.Nodes[static_cast<std::size_t>(i)].Caption);
      }
      if (!same) {
        tree->clear();
        for (std::size_t n = 0; n < c.Nodes.size(); ++n) {
          auto* item = new QTreeWidgetItem(tree);
          item->setText(0, Q(c.Nodes[n].Caption));
          item->setData(0, Qt::UserRole, static_cast<int>(n));
        }
      }
      // Selection matches each item's stored node index against Selected; no match leaves the
      // current item as it was.
      for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == c.Selected) tree->setCurrentItem(*it);
      break;
    }
    case TControlKind::Button: {
      auto* button = static_cast<QPushButton*>(widget);
      button->setText(Q(c.Caption));
      // clNone leaves the button's palette untouched.
      if (c.Color != clNone) {
        const TColor rgb = ColorToRGB(c.Color);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
        // Dark faces take light text.
        const int light = GetRValue(rgb) * 3 + GetGValue(rgb) * 6 + GetBValue(rgb);
        // Brightness weighs red by 3, green by 6 and blue by 1, giving 0 to 2550. Pure red gives
        // 765 and takes white text; yellow gives 2295 and takes black.
        palette.setColor(QPalette::ButtonText, light < 1280 ? Qt::white : Qt::black);
        button->setPalette(palette);
        button->setAutoFillBackground(true);
      }
      break;
    }
    case TControlKind::Picture: {
      auto* label = static_cast<QLabel*>(widget);
      if (c.Picture.Empty()) {
        label->clear();
      } else {
        label->setPixmap(QPixmap::fromImage(BitmapToQImage(c.Picture)));
      }
      // The label takes the picture's size, so a scroll area around it covers the whole picture.
      label->adjustSize();
      break;
    }
    case TControlKind::MenuItem:
      if (QAction* action = menuActions_.count(c.Name) ? menuActions_[c.Name] : nullptr) {
        // An item that becomes checked turns checkable and stays checkable afterwards.
        action->setCheckable(action->isCheckable() || c.Checked);
        action->setChecked(c.Checked);
        action->setEnabled(c.Enabled);
      }
      break;
    case TControlKind::Grid: {
      auto* table = static_cast<QTableWidget*>(widget);
      for (int i = 0; i < static_cast<int>(c.Cells.size()) && c.Columns > 0; ++i) {
        const QString text = Q(c.Cells[static_cast<std::size_t>(i)]);
        QTableWidgetItem* item = table->item(i / c.Columns, i % c.Columns);
        // Cells are created on first show and rewritten only when their text differs. Cell 5 of a
        // 4-column grid is row 1, column 1.
        if (!item) table->setItem(i / c.Columns, i % c.Columns, new QTableWidgetItem(text));
        else if (item->text() != text) item->setText(text);
      }
      break;
    }
    case TControlKind::ColorGrid: {
      const auto swatches = widget->findChildren<QToolButton*>();
      // Position is the index of the pressed swatch; any value outside the swatches leaves none
      // pressed.
      for (int i = 0; i < swatches.size(); ++i) swatches[i]->setChecked(i == c.Position);
      break;
    }
    case TControlKind::SpinEdit: {
      auto* spin = static_cast<QSpinBox*>(widget);
      // As for scroll bars, the range is set before the value.
      spin->setRange(c.Min, c.Max);
      spin->setValue(c.Position);
      break;
    }
  }
  updating_ = false;
}

void TToolWindowView::Refresh(const std::string& control) {
  // An empty name stands for the window itself: its caption and its visibility.
  if (control.empty()) {
    setWindowTitle(Q(model_.Caption()));
    if (model_.Visible()) {
      if (!placed_ && parentWidget()) {
        // The first time beside the main window's top-left corner; the
        // preview to the right of the dialog.
        const int right = model_.ClassName() == "TQuickPreviewF" ? 420 : 60;
        // The first placement is offset from the parent's position: 60 right and 100 down, or 420
        // right for the preview.
        move(parentWidget()->pos() + QPoint(right, 100));
        placed_ = true;
      }
      show();
      raise();
      shown_ = true;
    } else {
      hide();
    }
    return;
  }
  Show(model_.Control(control));
}

void TToolWindowView::closeEvent(QCloseEvent* event) {
  // The user closed the window: the model closes as its Close would.
  if (model_.Visible()) Guard([&] { model_.Close(); });
  // The event is accepted even when Close fails (Guard passes the failure to onError_), so the
  // window closes either way.
  event->accept();
}

}  // namespace kroma
