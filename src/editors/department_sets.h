#pragma once
// The values the department editor keeps for each department of the system shown, by
// department number, and the rules of a change to them: a set is made once, inside the
// departments a list may hold; a list entry is only one its list offers; a change reports
// whether anything changed, so that the panel and the record follow only a real one.

#include <QString>
#include <map>

#include "editors/department_records.h"

class DepartmentSets {
  public:
    DepartmentValues* values(int group);
    const DepartmentValues* values(int group) const;
    bool has(int group) const { return sets_.count(group) > 0; }
    // An empty set for group; false when it has one or lies outside 0 to max_groups.
    bool add(int group, int max_groups);
    std::map<int, DepartmentValues>& all() { return sets_; }

    // Each of these changes the set of group; true when it has one and the value changed.
    bool set_text(int group, QString DepartmentValues::*field, const QString& text);
    bool set_avoid(int group, bool avoid);
    // An entry of the quick-key list (or the filter list); false, changing nothing, when the
    // list lacks it.
    bool select_choice(int group, bool filter, const QString& text);
    bool set_filter_shown(int group, bool shown);

  private:
    std::map<int, DepartmentValues> sets_;
};
