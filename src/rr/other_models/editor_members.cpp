/*
 * Keeps a registry of the window members that builders may read or change. The binding first
 * registers pointers and procedures, each under a key made of member and index; the lookups
 * rebuild that key, and the statements go through the lookups before they write. A separate bit
 * set records which members were registered at all, whatever their index.
 */
#include "rr/other_models/editor_members.h"

namespace {

template <typename T>
T* find_member(const QHash<quint64, T*>& members, quint64 key) {
    // A key that was never registered and one registered with a null pointer both give nullptr, so
    // callers need a single test.
    const auto it = members.constFind(key);
    return it == members.cend() ? nullptr : it.value();
}

}  // namespace

quint64 EditorMembers::key(EditorMember member, int index) {
    // The member fills the upper 32 bits and the index the lower 32: cm_step has the value 12, so
    // bank 2, row 3 gives 12 << 32 | 23. Going through quint32 keeps a negative index from
    // spreading its sign bits over the member.
    return quint64(quint32(member)) << 32 | quint32(index);
}

quint64 EditorMembers::offer(EditorMember member, int index) {
    offered_.set(size_t(member));
    return key(member, index);
}

void EditorMembers::add_grid(EditorMember member, int index, FlexGrid* grid) {
    // Registering the same member and index again replaces the earlier pointer.
    grids_.insert(offer(member, index), grid);
}
void EditorMembers::add_combo(EditorMember member, int index, ComboMember* combo) {
    combos_.insert(offer(member, index), combo);
}
void EditorMembers::add_value(EditorMember member, int index, int* value) {
    values_.insert(offer(member, index), value);
}
void EditorMembers::add_text(EditorMember member, int index, QString* text) {
    texts_.insert(offer(member, index), text);
}
void EditorMembers::add_tree(EditorMember member, NodeTree* tree) {
    trees_.insert(offer(member, 0), tree);
}
void EditorMembers::add_procedure(EditorMember member, std::function<void()> procedure) {
    // Procedures are kept in two tables by argument count, both under index 0, so one member may
    // have a form of each kind and call() picks by its arguments.
    procedures0_.insert(offer(member, 0), std::move(procedure));
}
void EditorMembers::add_procedure(EditorMember member, std::function<void(int)> procedure) {
    procedures1_.insert(offer(member, 0), std::move(procedure));
}

FlexGrid* EditorMembers::grid(EditorMember member, int index) const {
    return find_member(grids_, key(member, index));
}
ComboMember* EditorMembers::combo(EditorMember member, int index) const {
    return find_member(combos_, key(member, index));
}
int* EditorMembers::value(EditorMember member, int index) const {
    return find_member(values_, key(member, index));
}
QString* EditorMembers::text(EditorMember member, int index) const {
    return find_member(texts_, key(member, index));
}
NodeTree* EditorMembers::tree(EditorMember member) const {
    return find_member(trees_, key(member, 0));
}
bool EditorMembers::offers(EditorMember member) const {
    return offered_.test(size_t(member));
}

bool EditorMembers::set_value(EditorMember member, int index, int v) const {
    int* target = value(member, index);
    if (!target) return false;
    *target = v;
    return true;
}

bool EditorMembers::set_list_index(EditorMember member, int index, int list_index) const {
    ComboMember* c = combo(member, index);
    // A list index past the items is refused as the control refuses it.
    if (!c || list_index < -1 || list_index >= c->items.size()) return false;
    c->ListIndex = list_index;
    return true;
}

bool EditorMembers::set_text(EditorMember member, int index, const QString& text) const {
    // The parameter hides the method of the same name, hence this->.
    QString* target = this->text(member, index);
    if (!target) return false;
    *target = text;
    return true;
}

bool EditorMembers::call(EditorMember member) const {
    const auto it = procedures0_.constFind(key(member, 0));
    // An empty std::function counts as missing, since invoking it would throw.
    if (it == procedures0_.cend() || !it.value()) return false;
    it.value()();
    return true;
}

bool EditorMembers::call(EditorMember member, int argument) const {
    const auto it = procedures1_.constFind(key(member, 0));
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
