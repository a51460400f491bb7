#pragma once
// The department set-up works on twenty departments of one system at a time. These are its
// rules without the window: which departments a page holds, the names the bulk buttons make,
// and the names kept in the settings.

#include <QString>
#include <QStringList>
#include <optional>

class SettingsStore;

constexpr int kDepartmentPageRows = 20;
constexpr int kLastDepartmentPage = 13;

// The page step keeps within pages 0 to 13; a step past either end stays on that end.
int turn_department_page(int page, int step);

// The department number a row of a page stands for.
int page_department(int page, int row);

// The twenty names "Go" gives: the text itself on every row, or with a series the text's
// final number (its last six digits at most) counted up by row, without leading zeros.
// nullopt when a series is asked for and the text, blanks at the end aside, ends in no digit.
std::optional<QStringList> easy_fill_department_names(const QString& text, bool series);

// The name without blanks at either end, behind half the room it leaves in a field of width
// as blanks. A name that fills the field, or is longer, is only trimmed: aligning never cuts
// what the user did not ask to lose.
QString center_name(const QString& name, int width);

// The "EasyFill Name:" box names departments, so it takes what a name box takes (is_name_key).
bool accept_easy_fill_key(int code);

// Row i's name under "defgroups<i>" of the section "groupnames"; an empty name leaves the
// value stored before.
void save_department_names(const QStringList& names, SettingsStore& settings);
