/*
 * Looks up and changes the per-department values in a map keyed by department number. The changing
 * methods go through values(), so a department without a set yields false and none is created by
 * accident; only add() makes one.
 */
#include "editors/department_sets.h"

DepartmentValues* DepartmentSets::values(int group) {
    auto it = sets_.find(group);
    return it == sets_.end() ? nullptr : &it->second;
}

const DepartmentValues* DepartmentSets::values(int group) const {
    auto it = sets_.find(group);
    return it == sets_.end() ? nullptr : &it->second;
}

// max_groups is itself allowed: with 20, departments 0 to 20 can be added and 21 is refused.
bool DepartmentSets::add(int group, int max_groups) {
    if (group < 0 || group > max_groups || has(group)) return false;
    sets_.emplace(group, DepartmentValues{});
    return true;
}

// The member pointer picks the text field, so one method serves name, latitude, longitude and
// range.
bool DepartmentSets::set_text(int group, QString DepartmentValues::*field, const QString& text) {
    DepartmentValues* v = values(group);
    if (!v || v->*field == text) return false;
    v->*field = text;
    return true;
}

bool DepartmentSets::set_avoid(int group, bool avoid) {
    DepartmentValues* v = values(group);
    if (!v || v->avoid == avoid) return false;
    v->avoid = avoid;
    return true;
}

bool DepartmentSets::select_choice(int group, bool filter, const QString& text) {
    const QStringList& choices = filter ? filter_choices() : quick_key_choices();
    DepartmentValues* v = values(group);
    if (!v || !choices.contains(text)) return false;
    (filter ? v->filter : v->quick_key) = text;
    return true;
}

bool DepartmentSets::set_filter_shown(int group, bool shown) {
    DepartmentValues* v = values(group);
    if (!v) return false;
    v->filter_shown = shown;
    return true;
}
