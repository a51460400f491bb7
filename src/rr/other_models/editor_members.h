#pragma once
// The members of the other models' editor windows, reached by the names those windows give
// them ("convgrid" 0, "cm_step" b * 10 + r, "TreeView1", "Timer1", "Command11_Click" ...).
// A binding registers what its windows really have; a lookup of anything else gives nothing
// and a statement on it does nothing, so a builder written for a richer window runs harmlessly
// against ours. The grid verbs the builders call go through here too, so that the builders
// need no widget library.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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
    void add_grid(const QString& name, int index, FlexGrid* grid);
    void add_combo(const QString& name, int index, ComboMember* combo);
    // Option buttons, check boxes and a timer's Enabled: an integer Value.
    void add_value(const QString& name, int index, int* value);
    void add_text(const QString& name, int index, QString* text);
    void add_tree(const QString& name, NodeTree* tree);
    // A procedure with no argument, or one taking one Integer.
    void add_procedure(const QString& name, std::function<void()> procedure);
    void add_procedure(const QString& name, std::function<void(int)> procedure);

    // Lookups: nullptr when the window has no such member.
    FlexGrid* grid(const QString& name, int index) const;
    ComboMember* combo(const QString& name, int index) const;
    int* value(const QString& name, int index) const;
    QString* text(const QString& name, int index) const;
    NodeTree* tree(const QString& name) const;

    // Statements: false, and nothing done, on a missing member.
    bool set_value(const QString& name, int index, int v) const;
    bool set_list_index(const QString& name, int index, int list_index) const;
    bool set_text(const QString& name, int index, const QString& text) const;
    bool call(const QString& name) const;
    bool call(const QString& name, int argument) const;

    GridVerbs verbs;
    int g_get_colnum(FlexGrid* grid, const QString& header) const;
    void g_r_elines(FlexGrid* grid, int mode) const;
    void g_apply_bulk_fields(FlexGrid* grid, int kind, int row) const;
    void g_band_rows(FlexGrid* grid, bool renumber, bool skip) const;
    void g_first_gol(FlexGrid* grid, int offset, int mode) const;

  private:
    static QString key(const QString& name, int index);
    QHash<QString, FlexGrid*> grids_;
    QHash<QString, ComboMember*> combos_;
    QHash<QString, int*> values_;
    QHash<QString, QString*> texts_;
    QHash<QString, NodeTree*> trees_;
    QHash<QString, std::function<void()>> procedures0_;
    QHash<QString, std::function<void(int)>> procedures1_;
};
