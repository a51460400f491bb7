#include "rr/other_models/editor_members.h"

namespace {

template <typename T>
T* find_member(const QHash<QString, T*>& members, const QString& key) {
    const auto it = members.constFind(key);
    return it == members.cend() ? nullptr : it.value();
}

}  // namespace

QString EditorMembers::key(const QString& name, int index) {
    return name + u'(' + QString::number(index) + u')';
}

void EditorMembers::add_grid(const QString& name, int index, FlexGrid* grid) {
    grids_.insert(key(name, index), grid);
}
void EditorMembers::add_combo(const QString& name, int index, ComboMember* combo) {
    combos_.insert(key(name, index), combo);
}
void EditorMembers::add_value(const QString& name, int index, int* value) {
    values_.insert(key(name, index), value);
}
void EditorMembers::add_text(const QString& name, int index, QString* text) {
    texts_.insert(key(name, index), text);
}
void EditorMembers::add_tree(const QString& name, NodeTree* tree) {
    trees_.insert(name, tree);
}
void EditorMembers::add_procedure(const QString& name, std::function<void()> procedure) {
    procedures0_.insert(name, std::move(procedure));
}
void EditorMembers::add_procedure(const QString& name, std::function<void(int)> procedure) {
    procedures1_.insert(name, std::move(procedure));
}

FlexGrid* EditorMembers::grid(const QString& name, int index) const {
    return find_member(grids_, key(name, index));
}
ComboMember* EditorMembers::combo(const QString& name, int index) const {
    return find_member(combos_, key(name, index));
}
int* EditorMembers::value(const QString& name, int index) const {
    return find_member(values_, key(name, index));
}
QString* EditorMembers::text(const QString& name, int index) const {
    return find_member(texts_, key(name, index));
}
NodeTree* EditorMembers::tree(const QString& name) const {
    return find_member(trees_, name);
}

bool EditorMembers::set_value(const QString& name, int index, int v) const {
    int* target = value(name, index);
    if (!target) return false;
    *target = v;
    return true;
}

bool EditorMembers::set_list_index(const QString& name, int index, int list_index) const {
    ComboMember* c = combo(name, index);
    // A list index past the items is refused as the control refuses it.
    if (!c || list_index < -1 || list_index >= c->items.size()) return false;
    c->ListIndex = list_index;
    return true;
}

bool EditorMembers::set_text(const QString& name, int index, const QString& text) const {
    QString* target = this->text(name, index);
    if (!target) return false;
    *target = text;
    return true;
}

bool EditorMembers::call(const QString& name) const {
    const auto it = procedures0_.constFind(name);
    if (it == procedures0_.cend() || !it.value()) return false;
    it.value()();
    return true;
}

bool EditorMembers::call(const QString& name, int argument) const {
    const auto it = procedures1_.constFind(name);
    if (it == procedures1_.cend() || !it.value()) return false;
    it.value()(argument);
    return true;
}

int EditorMembers::g_get_colnum(FlexGrid* grid, const QString& header) const {
    if (!verbs.g_get_colnum) return -1;
    return verbs.g_get_colnum(grid, header);
}
void EditorMembers::g_r_elines(FlexGrid* grid, int mode) const {
    if (verbs.g_r_elines) verbs.g_r_elines(grid, mode);
}
void EditorMembers::g_apply_bulk_fields(FlexGrid* grid, int kind, int row) const {
    if (verbs.g_apply_bulk_fields) verbs.g_apply_bulk_fields(grid, kind, row);
}
void EditorMembers::g_band_rows(FlexGrid* grid, bool renumber, bool skip) const {
    if (verbs.g_band_rows) verbs.g_band_rows(grid, renumber, skip);
}
void EditorMembers::g_first_gol(FlexGrid* grid, int offset, int mode) const {
    if (verbs.g_first_gol) verbs.g_first_gol(grid, offset, mode);
}
