#pragma once
// The main window: the program's start object and the hub every other window reaches. It
// holds the browser, the status members and the menus; what the menus do lives with the
// commands registered for their captions.

#include <QHash>
#include <QMainWindow>

#include "shell/shell_sessions.h"

class QAction;
class QLabel;
class QListWidget;
class QMdiArea;
class QMenu;
class QPoint;
class QSplitter;
class QToolBar;
class QToolButton;
class NodeTreeView;
struct MenuEntry;
struct TreeNode;

class mdi_editor_patrol : public QMainWindow {
    Q_OBJECT
  public:
    explicit mdi_editor_patrol(const ShellSessions& sessions, QWidget* parent = nullptr);
    ~mdi_editor_patrol() override;

    // The sessions the window and its load read and change.
    const ShellSessions& sessions() const { return sessions_; }
    QMdiArea* mdi_area() const { return mdi_area_; }
    NodeTreeView* TreeView2() const { return browser_; }
    QSplitter* splitter() const { return splitter_; }

    // Status members.
    QLabel* lbl_sys = nullptr;
    QLabel* lbl_grp = nullptr;
    QLabel* lbl_site = nullptr;
    QLabel* lbl_hpd = nullptr;
    void set_status_panel(int panel, const QString& text);  // StatusBar1 panels 1 to 5
    // The active system's label; its tooltip always repeats it, for names too long to show.
    void set_lbl_sys(const QString& text);
    // Empties the four labels under the browser: with no list open nothing is selected.
    void clear_selection_labels();
    // The list's file in the caption and "Active HPD:" (list 0: the systems of no list).
    void show_list_file(int list);
    QString status_panel(int panel) const;

    // The menu item of a menu array by caption (nullptr when absent).
    QAction* menu_action(const QString& menu, const QString& caption) const;
    QMenu* menu_by_name(const QString& name) const;
    // File ▸ "Open Unit ID file" and "Save Unit ID file": on only while a unit-ID branch of the
    // browser is selected, whose grid they read and write.
    void enable_unit_id_commands(bool on);
    QToolButton* toolbar_button(int index) const;
    QMenu* browser_popup() const { return popup_; }
    // The editing grids' popup menu ("mnu_pop").
    QMenu* grid_popup() const { return grid_popup_; }
    // Pops the grid popup up at a screen position without waiting for a choice.
    void show_grid_popup(const QPoint& global_pos);

    // The debug panel with the store and the channel index.
    QWidget* Picture2() const { return picture2_; }
    void toggle_debug_panel();
    QListWidget* List6 = nullptr;  // the list slots, filled by Command5
    void Command5_Click();         // "Slots" of the debug panel

    bool closing_allowed() const { return allow_close_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_menus();
    QMenu* build_menu(const MenuEntry& entry, QWidget* parent);
    void build_toolbar();
    QWidget* build_browser_panel();
    void build_status_bar();
    void build_debug_panel();

    const ShellSessions sessions_;
    QMdiArea* mdi_area_ = nullptr;
    QSplitter* splitter_ = nullptr;
    NodeTreeView* browser_ = nullptr;
    QMenu* popup_ = nullptr;
    QMenu* grid_popup_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QWidget* picture2_ = nullptr;
    QWidget* picture5_ = nullptr;
    QLabel* panels_[6] = {};
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QHash<int, QToolButton*> buttons_;
    bool allow_close_ = false;
};

// The main window, when one exists.
mdi_editor_patrol* main_window(const ShellState& shell);
