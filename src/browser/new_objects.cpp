/*
 * Adds new lists, systems, sites and departments to the store as fixed record lines. A system,
 * site or department takes a free number from g_n_i and puts its record under a key made from that
 * number; a list gets its number from alloc_fav_list. Each command then rebuilds the browser from
 * the store and marks the changed systems. Systems go into the list named by Label8, while sites
 * and departments go into current_system, which a browser click sets.
 */
#include "browser/new_objects.h"

#include "browser/browser_sessions.h"
#include "browser/browser_state.h"
#include "browser/node_click.h"
#include "listfiles/fav_lists.h"
#include "listfiles/list_session.h"
#include "listfiles/record_changes.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "store/free_numbers.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

const QString kConventional = QStringLiteral("Conventional");

// The list of the browser selection; the selection labels read "-1" before any click.
int selected_list(const ShellState& sh) {
    // Clamped at 0, so the "-1" read before any click makes list 0 and no negative list number
    // reaches a record.
    return std::max(0, label_number(sh.labels.Label8));
}

}  // namespace

const std::vector<NewSystemKind>& new_system_kinds() {
    // Several captions share one type and code: the plain, rebanded and Motorola trunk entries all
    // write "Motorola" with code 1, so their systems start out alike.
    static const std::vector<NewSystemKind> kinds{
        {"New Conventional System", "Conventional", 0},
        {"New Trunk System", "Motorola", 1},
        {"New Rebanded Trunk System", "Motorola", 1},
        {"New Motorola Trunk System", "Motorola", 1},
        {"New Edacs Trunk System", "Edacs Narrow/Wide", 2},
        {"New LT Trunk System", "LTR", 4},
        {"New P25 Trunk System", "P25 Standard", 5},
        {"New X2 TDMA Trunk System", "P25 X2 TDMA", 7},
        {"New MotoTRBO Trunk System", "MotoTRBO", 8},
        {"New DMR One Frequency System", "DMR One Frequency", 9},
        {"New Nxdn Trunk System", "Nxdn", 10},
        {"New Nxdn One Frequency System", "Nxdn One Frequency", 11},
    };
    return kinds;
}

QString new_site_record() {
    return QStringLiteral(
        "SIF,Site,SiteId=0,TrunkId=0,A New Site,Off,00.000000,-00.000000,0.0,AUTO,Standard,Wide,"
        "Circle,0,500,Auto,9,None");
}

QString new_band_plan_record() {
    return QStringLiteral(
        "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,0,0,25.0,0,0,0,25.0,0,0,0,"
        "25.0,0,0,0,25.0,0");
}

// The group number appears only in the name, so group 3 reads "Department: 3"; both ids start at 0
// and the place in the system comes from the store key.
QString new_department_record(int group) {
    return QStringLiteral("GIN,C-Group,CGroupId=0,AgencyId=0,Department: ") +
           QString::number(group) + QStringLiteral(",Off,0.000000,-00.000000,0.0,Circle,Off");
}

int add_new_system(const BrowserSessions& s, const NewSystemKind& kind) {
    StoreState& st = s.list.store;
    ListSettings& p = s.list.settings;
    const int list = selected_list(s.shell);
    const int n = g_n_i(QStringLiteral("system"), st.tv_data, 0, p, st.system_table);
    // Nothing has been stored yet, so a refusal leaves the store and the browser as they were.
    if (n < 1) return -1;
    const QString key = sys_key(n);
    st.tv_data.add(QString(), key, new_system_record(kind.type, list));
    // The system table is kept apart from the record, so its row has to be filled here with the
    // code that belongs to kind.type.
    if (SystemRow* row = st.system_table.edit(n)) {
        row->in_use = true;
        row->type_code = kind.code;
    }
    // Only trunked systems get the unit ID node, a child of the system record, so the system must
    // be in the store first.
    if (kind.type != kConventional)
        st.tv_data.add(key, uid_list_key(n), QStringLiteral("UID,UID Editor"));

    create_browser_tree(s.list.store);
    mark_records_changed(s.list.document(), {n});
    // The new system opens in its editor, as if the user had clicked it.
    NodeTree& tv = s.shell.TreeView2;
    // The rebuild has to come first, because the node is looked up in the browser by its key. The
    // click then sets current_system to n, so a site or department added next goes into this
    // system.
    select_node(tv, key);
    TreeView2_NodeClick(s, tv.find(key));
    return n;
}

void add_new_site(const BrowserSessions& s) {
    StoreState& st = s.list.store;
    ListSettings& p = s.list.settings;
    const int cs = p.current_system;
    if (is_conventional(cs, st.system_table)) {
        msg_box(QStringLiteral("error, not a trunk system."));
        return;
    }
    // No system selected: leaves without a message, unlike the conventional case above.
    if (cs < 1) return;
    const int t = g_n_i(QStringLiteral("site"), st.tv_data, cs, p, st.system_table);
    if (t < 1) return;
    st.tv_data.add(sys_key(cs), site_key(cs, t), new_site_record());
    // A band plan already stored under this site number is kept as it is, and the new site takes
    // it over.
    if (!st.tv_data.contains(band_plan_key(cs, t)))
        st.tv_data.add(sys_key(cs), band_plan_key(cs, t), new_band_plan_record());
    create_browser_tree(s.list.store);
    mark_records_changed(s.list.document(), {cs});
    select_node(s.shell.TreeView2, site_key(cs, t));
}

void add_new_department(const BrowserSessions& s) {
    StoreState& st = s.list.store;
    ListSettings& p = s.list.settings;
    const int cs = p.current_system;
    // Department 0 is a number like any other: a system whose department 0 was deleted can
    // get one again. Only a missing system refuses.
    if (cs < 1 || !st.tv_data.contains(sys_key(cs))) {
        msg_box(QStringLiteral(
            "Can't add department. Please add a new system or select existing system."));
        return;
    }
    const int g = g_n_i(QStringLiteral("group"), st.tv_data, cs, p, st.system_table);
    if (g < 0) {
        // A full store has said so already; a full system has not.
        if (st.tv_data.count() <= kMaxStoreNodes)
            msg_box(QStringLiteral(
                "Can't add department. All department numbers of this system are in use."));
        return;
    }
    // max_loaded_group is the highest department whose controls were asked for. With 3 loaded and
    // g = 5 the hook is called once, with 5; a lower free number such as 2 needs no call.
    if (g > st.max_loaded_group) {
        if (st.hooks.load_group_controls) st.hooks.load_group_controls(g);
        st.max_loaded_group = g;
    }
    st.tv_data.add(sys_key(cs), group_key(cs, g), new_department_record(g));
    const BrowserHooks& hooks = s.browser.hooks;
    // The caption repeats the name written by new_department_record, so the two texts must change
    // together.
    if (hooks.set_grp_text)
        hooks.set_grp_text(g, QStringLiteral("Department: ") + QString::number(g));
    create_browser_tree(s.list.store);
    // Comes after the rebuild, which refills the department table read here. The loop includes
    // both department 0 and max_groups.
    const int shown = label_number(s.shell.labels.Label20);
    if (hooks.vul_group)
        for (int d = 0; d <= p.max_groups; ++d)
            if (st.group_table.row(shown, d).in_use) hooks.vul_group(shown, d);
    if (hooks.update_tabcaption) hooks.update_tabcaption();
    mark_records_changed(s.list.document(), {cs});
}

void add_new_favourite(const BrowserSessions& s) {
    // List numbers start at 1; anything lower means no list was opened, and nothing is rebuilt or
    // marked.
    if (alloc_fav_list(s.list.document(), QString()) < 1) return;
    create_browser_tree(s.list.store);
    // The system list is empty because a new favorites list holds no system yet.
    mark_records_changed(s.list.document(), {});
}
