#include "shell/main_sink.h"

#include <QApplication>
#include <QLabel>

#include "listfiles/list_file_state.h"
#include "listfiles/list_session.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_sessions.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"

namespace {

class MainWindowSink final : public ListFileSink {
  public:
    MainWindowSink(ShellState& shell, const ListSettings& settings)
        : shell_(shell), settings_(settings) {}

    void show_status(const QString& text) override {
        if (mdi_editor_patrol* w = main_window(shell_)) w->set_lbl_sys(text);
    }
    void show_panel(const QString& text) override {
        if (mdi_editor_patrol* w = main_window(shell_)) w->set_status_panel(1, text);
    }
    void show_caption(const QString& text) override {
        if (mdi_editor_patrol* w = main_window(shell_)) w->setWindowTitle(text);
    }
    void file_chosen(const QString& path) override { shell_.current_file = path; }
    // The caption, "Active HPD:" and the list editor name the list's file as it is now.
    void list_saved(int list) override {
        mdi_editor_patrol* w = main_window(shell_);
        if (w && list == settings_.current_fav_list) w->show_list_file(list);
        if (shell_.hooks.list_file_shown) shell_.hooks.list_file_shown(list);
    }
    // The browser draws a system's mark from its changed flag: a saved system, or one just
    // changed, is drawn again at once.
    void systems_saved(const std::vector<int>& systems) override { repaint_systems(systems); }
    void systems_changed(const std::vector<int>& systems) override { repaint_systems(systems); }
    void repaint_systems(const std::vector<int>& systems) {
        NodeTree& browser = shell_.TreeView2;
        for (const int s : systems) browser.repaint(browser.find(sys_key(s)));
    }
    void set_busy(bool on) override {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    // The window stays painted while a long load or save runs, but no click or key reaches
    // it: a second save or a node click in the middle of one would see half-written data.
    void yield_events() override {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

  private:
    ShellState& shell_;
    const ListSettings& settings_;
};

}  // namespace

void install_main_sink(const ShellSessions& s) {
    s.sink.sink = std::make_unique<MainWindowSink>(s.shell, s.list.settings);
    s.list.files.sink = s.sink.sink.get();
}
