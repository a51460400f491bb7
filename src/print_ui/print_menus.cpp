/*
 * Runs the print menu: a caption selects one department, one system or all systems, and each run
 * goes through print_department, which loads the channel file into a scratch grid and prints it.
 * All listings of a run go into one document, which print_command ends after the last of them. A
 * false result stops the run at once and travels up unchanged.
 */
#include "print_ui/print_menus.h"

#include <QLabel>

#include "editors/frm_mdi_editor.h"
#include "listfiles_ui/program_session.h"
#include "platform/progress_pacer.h"
#include "platform/prompter.h"
#include "print/grid_printout.h"
#include "print_ui/print_session.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

constexpr int kSystemNumberDigits = 3;  // "SYS-" keys end in the system's number

void set_status(const ShellState& shell, const QString& text) {
    if (mdi_editor_patrol* w = main_window(shell)) {
        w->set_lbl_sys(text);
        // Draws the label at once, as the running print job would otherwise hold back its update.
        w->lbl_sys->repaint();
    }
}

bool in_use(const PrintSessions& ps, int system, int group) {
    return ps.list.store.group_table.row(system, group).in_use;
}

bool print_current_grid(const PrintSessions& ps) {
    const int g = label_number(ps.shell.labels.Label21);
    // No department counts as success with nothing printed, so print_command still goes on to end
    // the document.
    if (g < 0) return true;
    return print_department(ps, ps.list.settings.current_system, g);
}

bool print_current_system(const PrintSessions& ps) {
    const int s = ps.list.settings.current_system;
    // max_groups is itself a valid number, hence the inclusive bound. Departments not in use are
    // passed over without reading their files.
    for (int g = 0; g <= ps.list.settings.max_groups; ++g)
        if (in_use(ps, s, g) && !print_department(ps, s, g)) return false;
    return true;
}

bool print_all_systems(const PrintSessions& ps) {
    dept_editor(ps.editors);
    ps.shell.work_form = &dept_editor(ps.editors);
    QList<int> systems;
    // The numbers are collected before printing starts, so the tree is not being walked while
    // departments print. A key "SYS-012" gives 12.
    ps.list.store.tv_data.for_each([&](const TreeNode* n) {
        if (n->key.startsWith(QStringLiteral("SYS-")))
            systems.append(n->key.right(kSystemNumberDigits).toInt());
    });
    const ShellState& shell = ps.shell;
    ProgressPacer pace([&shell](const QString& text) { set_status(shell, text); },
                       process_events());
    for (int s : systems) {
        pace.status(QStringLiteral("Please wait printing file: ") +
                    ps.list.store.system_table.row(s).name);
        pace.step();
        // Here each number up to max_groups is tried without asking in_use; print_grid prints
        // nothing for a grid without channels.
        for (int g = 0; g <= ps.list.settings.max_groups; ++g)
            if (!print_department(ps, s, g)) return false;
    }
    return true;
}

}  // namespace

bool print_department(const PrintSessions& ps, int system, int group) {
    const bool conventional = is_conventional(system, ps.list.store.system_table);
    // The scratch grid must match the system's kind, because print_grid is told the same choice
    // through its talkgroups argument.
    FlexGrid& grid = conventional ? ps.shell.tempgridc[0] : ps.shell.tempgridt[0];
    tmpfile_to_grid(system, group, grid, ps.list.settings.temp_folder);
    return print_grid(ps.print, group, system, grid, !conventional, ps.list.store, ps.list.lists);
}

void print_command(const PrintSessions& ps, const QString& caption) {
    const bool all = caption == QLatin1String("All Systems");
    // Only the runs over the current selection need a system; "All Systems" takes its list from
    // the tree.
    if (!all && ps.list.settings.current_system == -1) {
        msg_box(QStringLiteral("Please click on a system to print"));
        return;
    }
    bool ok = true;
    if (all)
        ok = print_all_systems(ps);
    else if (caption == QLatin1String("Current Grid"))
        ok = print_current_grid(ps);
    else if (caption == QLatin1String("Current System"))
        ok = print_current_system(ps);
    else
        return;
    // A failed run has shown its message and dropped the document.
    if (!ok) return;
    if (!end_print_document(ps.print)) return;
    if (all) {
        beep();
        set_status(ps.shell, QStringLiteral("Print ok"));
    }
}
