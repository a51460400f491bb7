#pragma once
// The object store and the tables that mirror it, kept by a list session.

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/hook_slots.h"
#include "platform/node_tree.h"
#include "store/channel_index_count.h"
#include "store/limits.h"

// A system's row of system_table. Here and in DepartmentRow every field has its own
// initializer, so that a designated initializer may leave any of them out.
struct SystemRow {
    bool in_use = false;  // the system number is taken
    QString name{};
    QString quick_key{};  // "" for none
    // The index of the system's type in the system editor's type list: 0 conventional, any
    // other a trunked type. Unset until a reader, the Add menu, an import or the system editor
    // gives one; a system without one is trunked.
    std::optional<int> type_code{};
    bool operator==(const SystemRow&) const = default;
};

// system_table: systems 0 to 999.
class SystemTable {
  public:
    static constexpr int kRows = limits::kSystems + 1;
    SystemTable();
    // The row of system; an empty row outside the table.
    const SystemRow& row(int system) const;
    // The row of system to change; nullptr outside the table.
    SystemRow* edit(int system);
    void clear_row(int system);
    void clear();

  private:
    std::vector<SystemRow> rows_;
};

// A department's row of group_table: what the browser rebuild mirrors of its record for the
// windows that list departments.
struct DepartmentRow {
    bool in_use = false;  // the department exists
    QString name{};
    QString avoid{};      // as its record spells it
    QString quick_key{};  // as its record spells it
    bool operator==(const DepartmentRow&) const = default;
};

// group_table: systems 0 to 999 by departments 0 to 399. Kept sparse: few systems have any.
class GroupTable {
  public:
    static constexpr int kGroups = limits::kLastGroup + 1;
    // The row of department group of system; an empty row outside the table.
    const DepartmentRow& row(int system, int group) const;
    // Puts the row in place; outside the table nothing.
    void set_row(int system, int group, const DepartmentRow& row);
    void clear_system(int system);
    void clear();

  private:
    QHash<int, std::vector<DepartmentRow>> systems_;
};

// What the store needs of the windows above it, set by the main window.
struct StoreHooks {
    std::function<void()> goto_def;                // rebuild the browser, reset the selection
    std::function<void(int)> load_group_controls;  // give the department editor a tab
    std::function<void()> commit;                  // store the open editors (Command12_Click)
    std::function<void()> commit_all;  // the same, site editor included (command10_Click)
    std::function<void(const QString&)> create_browser_tree;  // rebuild the browser in a mode
    std::function<void()> init_all;                           // empty the store and every table
    // Show the browser's list captions anew (a save named a list's file), nothing rebuilt.
    std::function<void()> show_list_captions;

    std::vector<HookSlot> slots() const {
        return {ZORM_HOOK_SLOT(goto_def),
                ZORM_HOOK_SLOT(load_group_controls),
                ZORM_HOOK_SLOT(commit),
                ZORM_HOOK_SLOT(commit_all),
                ZORM_HOOK_SLOT(create_browser_tree),
                ZORM_HOOK_SLOT(init_all),
                ZORM_HOOK_SLOT(show_list_captions)};
    }
};

struct StoreState {
    NodeTree tv_data;    // the object store
    NodeTree TreeView1;  // the channel index
    // What the last build of TreeView1 took in.
    ChannelIndexCount channel_index_count;
    SystemTable system_table;
    GroupTable group_table;

    // The copy buffer: numbers of the object copied last, never its data.
    int clip_system = 0;
    int clip_group = 0;
    int clip_site = 0;

    std::array<int, 101> qkey_usage{};
    // Expanded keys carried across a tree rebuild; one list serves every tree.
    std::optional<QStringList> saved_expanded_keys;
    // The highest department number whose tab the department editor has loaded.
    int max_loaded_group = 19;
    // Set when a commit could not write a department's channels to its file (the message has
    // named it): a save that follows would write the list without them.
    bool channels_unwritten = false;

    StoreHooks hooks;
};
