#pragma once
// The members of the other models' editor windows, reached by the constants named after them
// (convgrid 0, cm_step b * 10 + r, TreeView1, Timer1, Command11_Click ...).
// A binding registers what its windows really have; a lookup of anything else gives nothing
// and a statement on it does nothing, so a builder written for a richer window runs harmlessly
// against ours. The binding test holds every constant the binding leaves out to a list of
// reasons, so a member dropped by mistake is not taken for one our windows lack.
// The grid verbs the builders call go through here too, so that the builders need no widget
// library.

#include <QHash>
#include <QString>
#include <QStringList>
#include <bitset>
#include <functional>

#include "rr/other_models/editor_member_names.h"

class FlexGrid;
class NodeTree;

// A combo box as the builders see it: its items and the chosen one (-1 none).
struct ComboMember {
    QStringList items;
    int ListIndex = -1;
};

// The grid engine's verbs on a grid the builders fill, given the grid even when the lookup
// found none (the engine has its own answer to that); a verb left unset does nothing
// (g_get_colnum answers -1).
struct GridVerbs {
    std::function<int(FlexGrid*, const QString& header)> g_get_colnum;
    std::function<void(FlexGrid*, int mode)> g_r_elines;
    std::function<void(FlexGrid*, int kind, int row)> g_apply_bulk_fields;
    std::function<void(FlexGrid*, bool renumber, bool skip)> g_band_rows;
    std::function<void(FlexGrid*, int offset, int mode)> g_first_gol;
};

class EditorMembers {
  public:
    // Registration, by the binding. Pointers are not owned and must outlive the import.
    void add_grid(EditorMember member, int index, FlexGrid* grid);
    void add_combo(EditorMember member, int index, ComboMember* combo);
    // Option buttons, check boxes and a timer's Enabled: an integer Value.
    void add_value(EditorMember member, int index, int* value);
    void add_text(EditorMember member, int index, QString* text);
    void add_tree(EditorMember member, NodeTree* tree);
    // A procedure with no argument, or one taking one Integer.
    void add_procedure(EditorMember member, std::function<void()> procedure);
    void add_procedure(EditorMember member, std::function<void(int)> procedure);

    // Lookups: nullptr when the window has no such member.
    FlexGrid* grid(EditorMember member, int index) const;
    ComboMember* combo(EditorMember member, int index) const;
    int* value(EditorMember member, int index) const;
    QString* text(EditorMember member, int index) const;
    NodeTree* tree(EditorMember member) const;
    // Whether the binding registered the member under any index or argument count.
    bool offers(EditorMember member) const;

    // Statements: false, and nothing done, on a missing member.
    bool set_value(EditorMember member, int index, int v) const;
    bool set_list_index(EditorMember member, int index, int list_index) const;
    bool set_text(EditorMember member, int index, const QString& text) const;
    bool call(EditorMember member) const;
    bool call(EditorMember member, int argument) const;

    GridVerbs verbs;
    int g_get_colnum(FlexGrid* grid, const QString& header) const;
    void g_r_elines(FlexGrid* grid, int mode) const;
    void g_apply_bulk_fields(FlexGrid* grid, int kind, int row) const;
    void g_band_rows(FlexGrid* grid, bool renumber, bool skip) const;
    void g_first_gol(FlexGrid* grid, int offset, int mode) const;

  private:
    static quint64 key(EditorMember member, int index);
    // Marks the member offered and gives its key.
    quint64 offer(EditorMember member, int index);
    std::bitset<kEditorMemberCount> offered_;
    QHash<quint64, FlexGrid*> grids_;
    QHash<quint64, ComboMember*> combos_;
    QHash<quint64, int*> values_;
    QHash<quint64, QString*> texts_;
    QHash<quint64, NodeTree*> trees_;
    QHash<quint64, std::function<void()>> procedures0_;
    QHash<quint64, std::function<void(int)>> procedures1_;
};
