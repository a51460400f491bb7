/*
 * Builds the main window: the browser beside the editor area, the menus, the toolbar, the status
 * bar and a hidden panel that shows the store's trees. The window does little work itself. Menu
 * entries and buttons pass their captions to the command tables, and browser clicks go to a shell
 * hook. Other code finds the window through the shell state and calls its small setters to show
 * the current list, progress and status. The tree views work directly on trees owned by the
 * sessions, which must therefore outlive the window.
 */
#include "shell/mdi_editor_patrol.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core_ui/widget_helpers.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_session.h"
#include "platform/prompter.h"
#include "platform_ui/node_tree_model.h"
#include "platform_ui/qt_prompter.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/shutdown.h"
#include "shell/tree_sort_menu.h"
#include "store/list_tables.h"
#include "store/store_state.h"

namespace {

constexpr int kBrowserWidth = 280;  // the browser panel's width beside the editors at first

}  // namespace

mdi_editor_patrol* main_window(const ShellState& shell) {
    // Gives nullptr when no main window is held or the held one is of another class, so callers
    // test the result.
    return qobject_cast<mdi_editor_patrol*>(shell.main_form.data());
}

mdi_editor_patrol::mdi_editor_patrol(const ShellSessions& sessions, QWidget* parent)
    : QMainWindow(parent), sessions_(sessions) {
    ListSettings& p = sessions_.list.settings;
    // Registered before any part is built, so code called during construction can already find the
    // window through main_window.
    sessions_.shell.main_form = this;
    set_prompter_owner(this);

    setObjectName(QStringLiteral("mdi_editor_patrol"));
    setWindowTitle(p.edition_name);

    mdi_area_ = new QMdiArea(this);
    mdi_area_->setObjectName(QStringLiteral("MDIClient"));
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->addWidget(build_browser_panel());
    splitter_->addWidget(mdi_area_);
    // Only the editor area has a stretch factor, so it takes the extra width when the window grows
    // and the browser keeps its own.
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({kBrowserWidth, 900});

    build_debug_panel();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_, 1);
    layout->addWidget(picture2_);
    setCentralWidget(central);

    build_menus();
    build_toolbar();
    build_status_bar();
    resize(1200, 800);
}

mdi_editor_patrol::~mdi_editor_patrol() {
    // Message boxes must not keep a destroyed window as their owner.
    set_prompter_owner(nullptr);
}

// Builds one menu from its table entry and calls itself for submenus. Menus are recorded by name
// and commands by menu and caption, which is how menu_by_name and menu_action find them later.
QMenu* mdi_editor_patrol::build_menu(const MenuEntry& entry, QWidget* parent) {
    auto* m = new QMenu(entry.caption, parent);
    m->setObjectName(entry.name);
    menus_.insert(entry.name, m);
    int index = 0;
    for (const MenuEntry& c : entry.children) {
        // Separators and submenus are counted too, so the index given to a command is its position
        // in the table. In a menu of "A", "-", "B", the command "B" gets 2.
        const int i = index++;
        if (c.caption == QStringLiteral("-")) {
            m->addSeparator();
            continue;
        }
        if (!c.children.empty()) {
            QMenu* sub = build_menu(c, m);
            // addMenu returns the action that stands for the submenu in its parent, and hiding
            // that action hides the submenu.
            m->addMenu(sub)->setVisible(!c.hidden);
            continue;
        }
        QAction* a = m->addAction(c.caption);
        if (!c.shortcut.isEmpty()) a->setShortcut(QKeySequence(c.shortcut));
        a->setVisible(!c.hidden);
        // Copied, because the click handler runs long after this loop has ended.
        const QString menu = entry.name, caption = c.caption;
        connect(a, &QAction::triggered, this, [this, menu, caption, i] {
            run_command(sessions_.commands, sessions_.shell, menu, caption, i);
        });
        // Captions must differ within a menu: a second command with the same one would replace the
        // first here, and menu_action could no longer reach it.
        actions_.insert(menu + u'|' + caption, a);
    }
    return m;
}

void mdi_editor_patrol::build_menus() {
    for (const MenuEntry& top : main_menus())
        menuBar()->addMenu(build_menu(top, this))->setVisible(!top.hidden);
    // The two popups are built like the others but not added to the menu bar; they open at a given
    // point.
    popup_ = build_menu(browser_popup_menu(), this);
    grid_popup_ = build_menu(grid_popup_menu(), this);
    for (const QString& sort : tree_sort_captions())
        if (QAction* a = menu_action("mnu_tree_sort", sort)) a->setCheckable(true);
    // They belong to a selected unit-ID branch, and nothing is selected yet.
    enable_unit_id_commands(false);
}

void mdi_editor_patrol::show_list_file(int list) {
    const FavListEntry& e = sessions_.list.lists.fav(list);
    const QString& path = e.path;
    // A list without a path leaves the window title as it was.
    if (!path.isEmpty())
        setWindowTitle(sessions_.list.settings.edition_name + QStringLiteral(" - file: ") + path);
    // List 0 stands for systems not yet saved to a file. Another list shows its number and file
    // name, so list 3 with the file "a.hpd" reads "3: a.hpd".
    lbl_hpd->setText(list == 0 ? QStringLiteral("Unsaved HPD systems")
                               : QString::number(list) + QStringLiteral(": ") + e.file_name);
}

void mdi_editor_patrol::enable_unit_id_commands(bool on) {
    // The commands are looked up by caption, so this has an effect only once build_menus has
    // recorded them.
    for (FileCommand c : {FileCommand::OpenUnitIds, FileCommand::SaveUnitIds})
        if (QAction* a = menu_action(QStringLiteral("mnu_file"), file_menu_caption(c)))
            a->setEnabled(on);
}

void mdi_editor_patrol::build_toolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    toolbar_->setMovable(false);
    picture5_ = new QLabel(QStringLiteral("  "), toolbar_);
    picture5_->setObjectName(QStringLiteral("Picture5"));
    // A double click on this label opens or closes the debug panel; see eventFilter.
    picture5_->installEventFilter(this);
    toolbar_->addWidget(picture5_);
    for (const ToolbarButton& b : toolbar_buttons()) {
        const auto& make = sessions_.shell.hooks.make_toolbar_button;
        // The hook may supply its own kind of button. Without a hook, or when it returns nullptr,
        // a plain one is made.
        QToolButton* tb = make ? make(b, toolbar_) : nullptr;
        if (!tb) {
            tb = new QToolButton(toolbar_);
            tb->setText(b.caption);
            tb->setAutoRaise(true);
        }
        tb->setObjectName(QStringLiteral("CandyButton1_%1").arg(b.index));
        connect(tb, &QToolButton::clicked, this, [this, tb] {
            // The text is read at the click, not when the button is made, so the command follows
            // the caption shown. A button from the hook must therefore carry the text the command
            // table expects.
            run_toolbar_command(sessions_.commands, sessions_.shell, tb->text());
        });
        toolbar_->addWidget(tb);
        buttons_.insert(b.index, tb);
    }
}

QWidget* mdi_editor_patrol::build_browser_panel() {
    auto* panel = new QWidget(this);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(4, 4, 4, 4);
    auto* title = new QLabel(QStringLiteral("Favorite Browser:"), panel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(title, 1);
    for (const char* caption : {"+", "-", "<>"}) {
        auto* b = new QPushButton(QString::fromLatin1(caption), panel);
        b->setObjectName(QStringLiteral("Command6_%1").arg(caption));
        b->setFixedWidth(std::max(32, caption_width(b)));
        const QString c = QString::fromLatin1(caption);
        connect(b, &QPushButton::clicked, this,
                [this, c] { run_command(sessions_.commands, sessions_.shell, "Command6", c, 0); });
        buttons->addWidget(b);
    }
    v->addLayout(buttons);

    browser_ = new NodeTreeView(&sessions_.shell.TreeView2, panel);
    browser_->setObjectName(QStringLiteral("TreeView2"));
    browser_->setContextMenuPolicy(Qt::CustomContextMenu);
    browser_->set_keyboard_clicks(true);
    connect(browser_, &NodeTreeView::node_clicked, this, [this](TreeNode* n) {
        if (sessions_.shell.hooks.node_click) sessions_.shell.hooks.node_click(n);
    });
    connect(browser_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popup_->popup(browser_->viewport()->mapToGlobal(pos)); });
    v->addWidget(browser_, 1);

    auto* grid = new QVBoxLayout;
    // Adds a row with a caption and a bold value label, stores the value label in the given member
    // and returns the caption, whose width is needed below.
    auto add_status = [&](const char* caption, QLabel*& target, const char* name) {
        auto* row = new QHBoxLayout;
        auto* l = new QLabel(QString::fromLatin1(caption), panel);
        target = new QLabel(panel);
        target->setObjectName(QString::fromLatin1(name));
        target->setStyleSheet(QStringLiteral("font-weight: bold"));
        row->addWidget(l);
        row->addWidget(target, 1);
        grid->addLayout(row);
        return l;
    };
    QLabel* sys_caption = add_status("Active System:", lbl_sys, "lbl_sys");
    add_status("Group:", lbl_grp, "lbl_grp");
    add_status("Site:", lbl_site, "lbl_site");
    add_status("Active HPD:", lbl_hpd, "lbl_hpd");
    v->addLayout(grid);

    // lbl_sys shows the progress of long loops. A label of fixed size takes a new text without
    // laying out the main window again, which would measure every editor's title each time.
    // It fills its row at the panel's first width, never narrower than the closing status of a
    // long loop in the font in use; a longer text is cut, and its tooltip repeats it.
    lbl_sys->ensurePolished();
    const QMargins m = v->contentsMargins();
    const int spacing =
        std::max(panel->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing), 0);
    // Set only to measure its width, then cleared again.
    lbl_sys->setText(QStringLiteral("Finished Loading."));
    const int least = lbl_sys->minimumSizeHint().width();
    lbl_sys->clear();
    // For example, with a caption 90 wide and a spacing of 6, the row leaves 280 - 4 - 4 - 90 - 6
    // = 176. The label gets that, or the measured width if it is larger.
    lbl_sys->setFixedSize(std::max(least, kBrowserWidth - m.left() - m.right() -
                                              sys_caption->sizeHint().width() - spacing),
                          lbl_sys->sizeHint().height());
    return panel;
}

void mdi_editor_patrol::build_status_bar() {
    for (int i = 1; i <= 5; ++i) {
        // Panels are numbered from 1 to 5, as set_status_panel expects. The last one starts wider
        // and takes the spare width.
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("StatusBar1_panel%1").arg(i));
        panels_[i]->setMinimumWidth(i == 5 ? 300 : 120);
        statusBar()->addWidget(panels_[i], i == 5 ? 1 : 0);
    }
}

void mdi_editor_patrol::build_debug_panel() {
    picture2_ = new QWidget(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    auto* h = new QHBoxLayout(picture2_);
    auto* store_view = new NodeTreeView(&sessions_.list.store.tv_data, picture2_);
    store_view->setObjectName(QStringLiteral("tv_data"));
    auto* index_view = new NodeTreeView(&sessions_.list.store.TreeView1, picture2_);
    index_view->setObjectName(QStringLiteral("TreeView1"));
    // A click in either tree writes the node's key into the window title, replacing the caption
    // until something sets it again.
    connect(store_view, &NodeTreeView::node_clicked, this,
            [this](TreeNode* n) { setWindowTitle(n->key + QStringLiteral(" / ") + n->text); });
    connect(index_view, &NodeTreeView::node_clicked, this,
            [this](TreeNode* n) { setWindowTitle(n->key); });
    List6 = new QListWidget(picture2_);
    List6->setObjectName(QStringLiteral("List6"));
    auto* slots = new QPushButton(QStringLiteral("Slots"), picture2_);
    slots->setObjectName(QStringLiteral("Command5"));
    connect(slots, &QPushButton::clicked, this, &mdi_editor_patrol::Command5_Click);
    h->addWidget(store_view);
    h->addWidget(index_view);
    h->addWidget(List6);
    h->addWidget(slots);
    picture2_->setMaximumHeight(220);
    picture2_->installEventFilter(this);
    picture2_->hide();
}

void mdi_editor_patrol::toggle_debug_panel() {
    picture2_->setVisible(!picture2_->isVisible());
}

bool mdi_editor_patrol::eventFilter(QObject* watched, QEvent* event) {
    // Double clicks on the two watched widgets end here, since returning true stops their
    // delivery. Everything else goes on to the base class.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == picture5_) {
            toggle_debug_panel();
            return true;
        }
        if (watched == picture2_) {
            picture2_->hide();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdi_editor_patrol::set_lbl_sys(const QString& text) {
    lbl_sys->setText(text);
    lbl_sys->setToolTip(text);
}

void mdi_editor_patrol::clear_selection_labels() {
    set_lbl_sys(QString());
    for (QLabel* l : {lbl_grp, lbl_site, lbl_hpd}) l->clear();
}

void mdi_editor_patrol::Command5_Click() {
    List6->clear();
    // Starts at 1, because list 0 is the unsaved systems and has no file slot.
    for (int i = 1; i <= 99; ++i) {
        const FavListEntry& e = sessions_.list.lists.fav(i);
        List6->addItem(
            QStringLiteral("%1: %2 / %3 / %4").arg(i).arg(in_use_mark(e), e.file_name, e.path));
    }
}

void mdi_editor_patrol::set_status_panel(int panel, const QString& text) {
    // Other numbers are ignored, which keeps the index within the panels that were made.
    if (panel >= 1 && panel <= 5) panels_[panel]->setText(text);
}

QString mdi_editor_patrol::status_panel(int panel) const {
    return (panel >= 1 && panel <= 5) ? panels_[panel]->text() : QString();
}

QAction* mdi_editor_patrol::menu_action(const QString& menu, const QString& caption) const {
    // Gives nullptr for an unknown name, and also for separators and submenus, which are not
    // recorded as commands.
    return actions_.value(menu + u'|' + caption, nullptr);
}

QMenu* mdi_editor_patrol::menu_by_name(const QString& name) const {
    return menus_.value(name, nullptr);
}

void mdi_editor_patrol::show_grid_popup(const QPoint& global_pos) {
    grid_popup_->popup(global_pos);
}

QToolButton* mdi_editor_patrol::toolbar_button(int index) const {
    return buttons_.value(index, nullptr);
}

void mdi_editor_patrol::closeEvent(QCloseEvent* event) {
    // A refusal keeps the window open. Only after consent is allow_close_ set and the close
    // accepted.
    if (!MDIForm_QueryUnload(sessions_)) {
        event->ignore();
        return;
    }
    allow_close_ = true;
    event->accept();
}
