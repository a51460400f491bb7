/*
 * Builds the one visible department panel and keeps it in step with the values of many
 * departments. Program code writes through the small control objects, which change sets_ and then
 * call changed(); user input arrives through the signals set up in connect_boxes, which write to
 * sets_ and mark the system as changed. shown_group_ names the department on the panel, with -1
 * for none, and binding_ blocks the signal handlers while the panel is being filled.
 * record_changed_ is called for changes of the name and the avoid state, not for location, quick
 * key or filter. build() has to run before a department can be bound, since it creates the
 * controls.
 */
#include "editors/department_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/key_filters.h"
#include "core/position_entry.h"
#include "editors/kept_values.h"
#include "listfiles/list_session.h"
#include "listfiles/session_marks.h"
#include "platform/file_text_entry.h"
#include "platform/key_codes.h"

// --- the per-department controls ---

QString DeptTextBox::text() const {
    const DepartmentValues* v = panel_->sets_.values(group_);
    return v ? v->*field_ : QString();
}

void DeptTextBox::setText(const QString& text) {
    // The second argument is true for the name alone, so a new latitude, longitude or range
    // refreshes the panel without calling record_changed_.
    if (panel_->sets_.set_text(group_, field_, text))
        panel_->changed(group_, field_ == &DepartmentValues::name);
}

bool DeptCheckBox::isChecked() const {
    const DepartmentValues* v = panel_->sets_.values(group_);
    return v && v->avoid;
}

void DeptCheckBox::setChecked(bool checked) {
    // The avoid state counts as a change of the record, as the name does, so the callback runs
    // even for a department that is not on the panel.
    if (panel_->sets_.set_avoid(group_, checked)) panel_->changed(group_, true);
}

QString DeptChoiceBox::currentText() const {
    const DepartmentValues* v = panel_->sets_.values(group_);
    if (!v) return QString();
    return filter_ ? v->filter : v->quick_key;
}

bool DeptChoiceBox::select_text(const QString& text) {
    // A refused choice returns before changed(), so the panel and the values both keep the earlier
    // one.
    if (!panel_->sets_.select_choice(group_, filter_, text)) return false;
    panel_->changed(group_, false);
    return true;
}

bool DeptChoiceBox::isVisible() const {
    const DepartmentValues* v = panel_->sets_.values(group_);
    return v && (!filter_ || v->filter_shown);
}

void DeptChoiceBox::setVisible(bool visible) {
    // Only the filter box can be hidden; the request is ignored for the quick key box.
    if (filter_ && panel_->sets_.set_filter_shown(group_, visible)) panel_->changed(group_, false);
}

bool DeptGroupPanel::isVisible() const {
    // isHidden reflects an explicit hide of the panel, so the answer does not depend on whether
    // the surrounding window is already on screen.
    return panel_->shown_group_ == group_ && !panel_->c_.panel->isHidden();
}

void DeptGroupPanel::setVisible(bool visible) {
    if (visible) {
        if (!panel_->sets_.values(group_)) return;
        // Binding comes before show, so the panel appears with this department's values. It also
        // takes the panel over from whichever department had it.
        panel_->bind(group_);
        panel_->c_.panel->show();
    } else if (panel_->shown_group_ == group_) {
        panel_->c_.panel->hide();
        panel_->shown_group_ = -1;
    }
}

// --- the panel ---

DepartmentPanel::DepartmentPanel(DepartmentPanelControls& controls, ListSession& list,
                                 std::function<void(int group)> record_changed)
    : c_(controls), list_(list), record_changed_(std::move(record_changed)) {}

// The caller owns the result through parent, and the panel owns the controls. box_events receives
// the events of the text boxes and of two labels.
QWidget* DepartmentPanel::build(QWidget* parent, QObject* box_events) {
    QWidget* panel = c_.panel = new QWidget(parent);
    auto* g = new QGridLayout(panel);
    c_.grp_label = new QLabel(QStringLiteral(" Department:"), panel);
    c_.grp_text_box = new QLineEdit(panel);
    c_.chk_grp_lo_box = new QCheckBox(QStringLiteral("Avoid"), panel);
    c_.qk_label = new QLabel(QStringLiteral(" Quick Key:"), panel);
    c_.qk_combo_box = new QComboBox(panel);
    c_.qk_combo_box->addItems(quick_key_choices());
    c_.fl_label = new QLabel(QStringLiteral("Filter:"), panel);
    c_.d_filter_box = new QComboBox(panel);
    c_.d_filter_box->addItems(filter_choices());
    c_.txt_lat_box = new QLineEdit(panel);
    c_.txt_lat_box->setToolTip(QStringLiteral("Latitude"));
    c_.txt_long_box = new QLineEdit(panel);
    c_.txt_long_box->setToolTip(QStringLiteral("Longitude"));
    c_.txt_range_box = new QLineEdit(panel);
    c_.txt_range_box->setToolTip(QStringLiteral("Range"));

    g->addWidget(c_.grp_label, 0, 0);
    g->addWidget(c_.grp_text_box, 0, 1, 1, 3);
    g->addWidget(c_.chk_grp_lo_box, 0, 4);
    auto* align = new QHBoxLayout;
    const char* tips[] = {"Align Left", "Align Center", "Align Right"};
    const char* marks[] = {"|<", "><", ">|"};
    // The index is the alignment: 0 left, 1 center, 2 right, in the order of both caption arrays.
    for (int m = 0; m < 3; ++m) {
        c_.Picture14[m] = new QToolButton(panel);
        c_.Picture14[m]->setText(QString::fromLatin1(marks[m]));
        c_.Picture14[m]->setToolTip(QString::fromLatin1(tips[m]));
        align->addWidget(c_.Picture14[m]);
    }
    g->addLayout(align, 0, 5);
    g->addWidget(c_.qk_label, 1, 0);
    g->addWidget(c_.qk_combo_box, 1, 1);
    g->addWidget(c_.fl_label, 1, 2);
    g->addWidget(c_.d_filter_box, 1, 3);
    auto* location = new QHBoxLayout;
    const std::pair<const char*, QLineEdit*> places[] = {{"Latitude:", c_.txt_lat_box},
                                                         {"Longitude:", c_.txt_long_box},
                                                         {"Range:", c_.txt_range_box}};
    for (const auto& [caption, box] : places) {
        auto* label = new QLabel(QString::fromLatin1(caption), panel);
        label->setBuddy(box);
        location->addWidget(label);
        location->addWidget(box);
    }
    g->addLayout(location, 2, 1, 1, 3);
    build_buttons(g);
    // Must follow the creation of every box and label, because it connects and filters them by
    // pointer. The choice lists are also filled by now, so filling them triggers no handler.
    connect_boxes(box_events);
    // No department is bound yet, so the panel stays hidden until setVisible(true) binds one.
    panel->hide();
    return panel;
}

void DepartmentPanel::build_buttons(QGridLayout* grid) {
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), c_.panel);
        buttons->addWidget(b);
        return b;
    };
    c_.SonicClick1 = button("+ Add Channel");
    c_.SonicClick2 = button("+ Add Dep.");
    c_.SonicClick3 = button("- Delete Dep.");
    c_.SonicClick6 = button("Edit Dep.");
    c_.SonicClick4 = button("Edit GPS Data");
    c_.SonicClick5 = button("Paste GPS");
    // The array positions match the index that SonicClick7_Click tests: 0 for the map, 1 for the
    // search.
    c_.SonicClick7[0] = button("Map");
    c_.SonicClick7[1] = button("Search");
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 6);
    // This label belongs to no layout. Without the explicit hide it would appear in the panel's
    // top left corner along with the other children.
    c_.Label2[1] = new QLabel(QStringLiteral("FREQ"), c_.panel);
    c_.Label2[1]->hide();
}

void DepartmentPanel::connect_boxes(QObject* box_events) {
    // Only a change of the name marks the system: keys that move the cursor or copy do not.
    connect(c_.grp_text_box, &QLineEdit::textChanged, this, [this](const QString& text) {
        // textChanged also fires when the program sets the text, which the flag and the comparison
        // filter out. The group test covers the time when no department is shown.
        if (binding_ || shown_group_ < 0 || sets_.all()[shown_group_].name == text) return;
        sets_.all()[shown_group_].name = text;
        record_changed_(shown_group_);
        mark_current_system_changed(list_);
    });
    // clicked comes from the user and not from setChecked, so a change made by the program reaches
    // the callback through changed() instead, and only once.
    connect(c_.chk_grp_lo_box, &QCheckBox::clicked, this, [this](bool checked) {
        if (binding_ || shown_group_ < 0) return;
        sets_.all()[shown_group_].avoid = checked;
        record_changed_(shown_group_);
        mark_current_system_changed(list_);
    });
    const std::pair<QLineEdit*, QString DepartmentValues::*> location_boxes[] = {
        {c_.txt_lat_box, &DepartmentValues::latitude},
        {c_.txt_long_box, &DepartmentValues::longitude},
        {c_.txt_range_box, &DepartmentValues::range}};
    for (const auto& [box, field] : location_boxes) {
        // A plain copy is captured because a lambda cannot capture a structured binding before
        // C++20.
        const auto f = field;
        connect(box, &QLineEdit::textEdited, this,
                [this, f](const QString& text) { panel_text_edited(f, text); });
    }
    for (QComboBox* box : {c_.qk_combo_box, c_.d_filter_box}) {
        const bool filter = box == c_.d_filter_box;
        // activated fires only when the user picks an entry, so the setCurrentIndex calls in
        // bind() do not come here. The choice is stored and the system marked, but record_changed_
        // is not called.
        connect(box, &QComboBox::activated, this, [this, box, filter] {
            if (binding_ || shown_group_ < 0) return;
            DepartmentValues& v = sets_.all()[shown_group_];
            (filter ? v.filter : v.quick_key) = box->currentText();
            mark_current_system_changed(list_);
        });
    }
    // The key filters judge single keystrokes; the validators judge the whole text and so also
    // cover pasted input. Each validator has its box as parent and is deleted with it.
    install_key_filter(c_.grp_text_box, is_name_key);
    c_.grp_text_box->setValidator(file_text_validator(c_.grp_text_box));
    // The width is read once, while the panel is built; a later change of the setting does not
    // reach this box.
    limit_typing(c_.grp_text_box, list_.settings.tag_width);
    install_key_filter(c_.txt_lat_box, filter_decimal_key2);
    install_key_filter(c_.txt_long_box, filter_decimal_key2);
    install_key_filter(c_.txt_range_box, filter_decimal_key);
    c_.txt_lat_box->setValidator(position_validator(c_.txt_lat_box, PositionField::Latitude));
    c_.txt_long_box->setValidator(position_validator(c_.txt_long_box, PositionField::Longitude));
    c_.txt_range_box->setValidator(position_validator(c_.txt_range_box, PositionField::Range));
    // Labels have no click signals of their own, so mouse actions on the department and quick key
    // captions can be noticed only through an event filter.
    for (QWidget* w :
         std::initializer_list<QWidget*>{c_.grp_text_box, c_.txt_lat_box, c_.txt_long_box,
                                         c_.txt_range_box, c_.grp_label, c_.qk_label})
        w->installEventFilter(box_events);
}

void DepartmentPanel::bind(int group) {
    const DepartmentValues* v = sets_.values(group);
    // An unknown group leaves the panel and shown_group_ as they were, so the earlier department
    // stays bound.
    if (!v) return;
    // Every setter up to the matching reset may raise a signal. An early return added between the
    // two would leave the panel deaf to all later input.
    binding_ = true;
    shown_group_ = group;
    show_stored_text(c_.grp_text_box, v->name);
    c_.grp_text_box->setToolTip(v->name);
    c_.chk_grp_lo_box->setChecked(v->avoid);
    c_.txt_lat_box->setText(v->latitude);
    c_.txt_long_box->setText(v->longitude);
    c_.txt_range_box->setText(v->range);
    // A text that is not in the list yields -1 and shows an empty box. The stored value is kept
    // and changes only when the user picks an entry.
    c_.qk_combo_box->setCurrentIndex(c_.qk_combo_box->findText(v->quick_key));
    c_.d_filter_box->setCurrentIndex(c_.d_filter_box->findText(v->filter));
    c_.d_filter_box->setVisible(v->filter_shown);
    c_.fl_label->setVisible(v->filter_shown);
    binding_ = false;
}

void DepartmentPanel::forget() {
    // shown_group_ may still name a department here. Without the flag, clearing the box would
    // store an empty name for it and mark the system as changed.
    binding_ = true;
    c_.grp_text_box->clear();
    c_.grp_text_box->setToolTip(QString());
    binding_ = false;
}

void DepartmentPanel::changed(int group, bool record) {
    // The panel is refreshed before the callback, which therefore finds the new value both in the
    // set and on the screen. Groups that are not shown skip the refresh.
    if (group == shown_group_) bind(group);
    if (record) record_changed_(group);
}

void DepartmentPanel::panel_text_edited(QString DepartmentValues::*field, const QString& text) {
    if (binding_ || shown_group_ < 0) return;
    // The finished form is stored while the box keeps the text as typed. Binding again here would
    // replace the user's half-typed number and move the cursor.
    sets_.all()[shown_group_].*field = finished_position_text(text);
    mark_current_system_changed(list_);
}
