/*
 * Lets callers treat every department as if it had its own set of controls, although one real
 * panel exists. The small control objects hold just the editor and a group number; they read and
 * write that group's DepartmentValues in sets_, and the panel is refreshed when the group is the
 * one in shown_group_. A group needs load_group_controls first: until then reads give empty or
 * false and writes are dropped. binding_ is raised while the panel is being filled, so that edits
 * reported during the fill are not taken for the user's.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/position_entry.h"
#include "editors/department_records.h"
#include "editors/frm_mdi_editor.h"
#include "editors/kept_values.h"
#include "listfiles_ui/program_session.h"
#include "shell/store_calls.h"

// --- the per-department controls ---

QString DeptTextBox::text() const {
    const DepartmentValues* v = editor_->values(group_);
    return v ? v->*field_ : QString();
}

// Goes through set_text_value, which skips equal texts, refreshes the panel and reports a changed
// name.
void DeptTextBox::setText(const QString& text) {
    editor_->set_text_value(group_, field_, text);
}

bool DeptCheckBox::isChecked() const {
    const DepartmentValues* v = editor_->values(group_);
    return v && v->avoid;
}

void DeptCheckBox::setChecked(bool checked) {
    DepartmentValues* v = editor_->values(group_);
    // Setting the state it already has stops here, so chk_grp_lo_Click runs only for a real
    // change. It runs for hidden groups too, since the value belongs to the group and not to the
    // panel.
    if (!v || v->avoid == checked) return;
    v->avoid = checked;
    if (group_ == editor_->shown_group_) editor_->bind_panel(group_);
    editor_->chk_grp_lo_Click(group_);
}

QString DeptChoiceBox::currentText() const {
    const DepartmentValues* v = editor_->values(group_);
    if (!v) return QString();
    return filter_ ? v->filter : v->quick_key;
}

bool DeptChoiceBox::select_text(const QString& text) {
    const QStringList& choices = filter_ ? filter_choices() : quick_key_choices();
    // The text must match a list entry exactly, including case; otherwise the old choice stays and
    // false comes back. Choosing the current entry again still returns true.
    if (!editor_->values(group_) || !choices.contains(text)) return false;
    editor_->set_choice(group_, filter_, text);
    return true;
}

bool DeptChoiceBox::isVisible() const {
    const DepartmentValues* v = editor_->values(group_);
    // The quick key box counts as visible whenever the group has a control set; only the filter
    // box can be hidden separately.
    return v && (!filter_ || v->filter_shown);
}

void DeptChoiceBox::setVisible(bool visible) {
    DepartmentValues* v = editor_->values(group_);
    if (!v || !filter_) return;
    v->filter_shown = visible;
    if (group_ == editor_->shown_group_) editor_->bind_panel(group_);
}

bool DeptPanel::isVisible() const {
    // isHidden tells whether the panel itself was hidden, not whether it is on screen. The panel
    // therefore counts as visible even while the window around it is not shown yet.
    return editor_->shown_group_ == group_ && !editor_->panel->isHidden();
}

void DeptPanel::setVisible(bool visible) {
    if (visible) {
        if (!editor_->values(group_)) return;
        // The values are bound before the panel appears, so it never shows the previous
        // department's texts under the new one.
        editor_->bind_panel(group_);
        editor_->panel->show();
    } else if (editor_->shown_group_ == group_) {
        editor_->panel->hide();
        editor_->unbind_panel();
    }
}

// --- control sets ---

DepartmentValues* frm_mdi_editor::values(int group) {
    // find is used instead of the index operator because a lookup must not create a set; callers
    // rely on null to recognise a group without one.
    auto it = sets_.find(group);
    return it == sets_.end() ? nullptr : &it->second;
}

bool frm_mdi_editor::has_control_set(int group) const {
    return sets_.count(group) > 0;
}

// These handles can be made for any number, with or without a control set, because each operation
// looks the values up afresh.
DeptPanel frm_mdi_editor::group_set(int group) {
    return DeptPanel(this, group);
}
DeptTextBox frm_mdi_editor::grp_text(int group) {
    return DeptTextBox(this, group, &DepartmentValues::name);
}
DeptCheckBox frm_mdi_editor::chk_grp_lo(int group) {
    return DeptCheckBox(this, group);
}
DeptTextBox frm_mdi_editor::txt_lat(int group) {
    return DeptTextBox(this, group, &DepartmentValues::latitude);
}
DeptTextBox frm_mdi_editor::txt_long(int group) {
    return DeptTextBox(this, group, &DepartmentValues::longitude);
}
DeptTextBox frm_mdi_editor::txt_range(int group) {
    return DeptTextBox(this, group, &DepartmentValues::range);
}
DeptChoiceBox frm_mdi_editor::qk_combo(int group) {
    return DeptChoiceBox(this, group, false);
}
DeptChoiceBox frm_mdi_editor::d_filter(int group) {
    return DeptChoiceBox(this, group, true);
}

void frm_mdi_editor::load_group_controls(int group) {
    // Both ends of the range count: with max_groups at 99, groups 0 and 99 get a set and 100 does
    // not. An existing set is kept, so loading a group twice does not wipe its values.
    if (group < 0 || group > sessions_.list.settings.max_groups || has_control_set(group)) return;
    sets_.emplace(group, DepartmentValues{});
}

void frm_mdi_editor::bind_panel(int group) {
    const DepartmentValues* v = values(group);
    if (!v) return;
    // Filling the boxes raises their change signals. Without this flag those could be stored as
    // user edits and mark the system as changed.
    binding_ = true;
    shown_group_ = group;
    show_stored_text(grp_text_box, v->name);
    grp_text_box->setToolTip(v->name);
    chk_grp_lo_box->setChecked(v->avoid);
    txt_lat_box->setText(v->latitude);
    txt_long_box->setText(v->longitude);
    txt_range_box->setText(v->range);
    // A stored text missing from the list gives index -1 and an empty box; the value itself stays
    // as it was.
    qk_combo_box->setCurrentIndex(qk_combo_box->findText(v->quick_key));
    d_filter_box->setCurrentIndex(d_filter_box->findText(v->filter));
    d_filter_box->setVisible(v->filter_shown);
    fl_label->setVisible(v->filter_shown);
    binding_ = false;
}

void frm_mdi_editor::unbind_panel() {
    // With -1 no group matches, so setters no longer refresh the panel and panel_text_edited
    // ignores input. The boxes keep their last texts until the next bind_panel.
    shown_group_ = -1;
}

void frm_mdi_editor::set_text_value(int group, QString DepartmentValues::*field,
                                    const QString& text) {
    DepartmentValues* v = values(group);
    // The comparison keeps an unchanged text from refreshing the panel or reporting a name change.
    // The member pointer lets one function serve the name and the three location fields.
    if (!v || v->*field == text) return;
    v->*field = text;
    if (group == shown_group_) bind_panel(group);
    // Only the name has a follow-up. It comes after the refresh, so the handler finds both the
    // value and the panel up to date.
    if (field == &DepartmentValues::name) grp_text_Change(group);
}

void frm_mdi_editor::set_choice(int group, bool filter, const QString& text) {
    // Takes the text as given: select_text has already checked it against the choices. The system
    // is not marked here.
    DepartmentValues* v = values(group);
    if (!v) return;
    (filter ? v->filter : v->quick_key) = text;
    if (group == shown_group_) bind_panel(group);
}

void frm_mdi_editor::panel_text_edited(QString DepartmentValues::*field, const QString& text) {
    if (binding_ || shown_group_ < 0) return;
    // The index operator is fine here because bind_panel sets shown_group_ only for a group that
    // has a set. The finished form goes into the values while the box keeps what the user typed,
    // so the cursor is not disturbed.
    sets_[shown_group_].*field = finished_position_text(text);
    mark_current_system_changed(sessions_.list);
}
