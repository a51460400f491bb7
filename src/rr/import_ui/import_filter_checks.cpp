/*
 * Reads the filter pages' boxes, shows the result in the status bar's letters and status line, and
 * has the view on show built again when a filter is applied or reset. The ticks are read from the
 * pages at each call and no copy is kept here. The two calls that rebuild a view, apply() and
 * reset_and_show(), return at once while a step is busy; the others only tick boxes or update the
 * display and have no such guard.
 */
#include "rr/import_ui/import_filter_checks.h"

#include "platform/prompter.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_cascade_steps.h"
#include "rr/import_ui/import_filter_pages.h"
#include "rr/import_ui/import_selection_trees.h"
#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"
#include "rr/import_ui/import_step_status.h"
#include "rr/import_ui/import_views.h"

void ImportFilterChecks::show_kind_letters_warned() {
    c_.status_bar->show_kinds(c_.talkgroup_kinds->kinds());
    if (c_.talkgroup_kinds->any_kind()) return;
    msg_box(
        QStringLiteral("Warning: your Talkgroup Filter setting are incorrect. Please select "
                       "at least one talkgroup type in the TG Filters tab!"));
    c_.status_bar->show_no_kind();
}

void ImportFilterChecks::kind_switched() {
    c_.status_bar->show_kinds(c_.talkgroup_kinds->kinds());
    if (!c_.talkgroup_kinds->any_kind()) c_.status_bar->show_no_kind();
}

void ImportFilterChecks::check_service_tags() {
    ImportServiceTagPage* tags = c_.service_tags;
    c_.status_bar->show_tag_filter(tags->filter_on() ? ImportStatusBar::TagFilter::On
                                                     : ImportStatusBar::TagFilter::Off);
    // Emptying the line first lets an earlier error disappear at the next call after a tag is
    // ticked or the filter is switched off.
    report_.set_status(QString());
    if (tags->filter_on() && !tags->any_tag()) {
        beep();
        c_.status_bar->show_tag_filter(ImportStatusBar::TagFilter::NothingLetThrough);
        report_.set_status(
            QStringLiteral("ERROR: All service tags are disabled! Click Service Tags tab "
                           "to check your settings or disable the filter."));
    }
}

void ImportFilterChecks::all_on_off(int index) {
    if (index == 0) c_.talkgroup_kinds->all_on();
    if (index == 1) c_.service_tags->all_on();
    if (index == 2) c_.service_tags->all_off();
    check_service_tags();
}

// View 1 is left out because apply() has it built by views_.conventional(), while views 0, 2 and 3
// go through the cascade's system step.
bool ImportFilterChecks::item_view_checked() const {
    const ImportCascade* cascade = c_.cascade;
    return cascade->view_checked(0) || cascade->view_checked(2) || cascade->view_checked(3);
}

void ImportFilterChecks::apply(int index) {
    if (c_.steps->busy()) return;
    // The kinds matter to view 0 alone; with another view checked, only the "ST" letter and the
    // status line are refreshed.
    if (index == 0) {
        if (c_.cascade->view_checked(0)) cascade_steps_.system();
        check_service_tags();
        return;
    }
    const bool any = c_.service_tags->any_tag();
    check_service_tags();
    // An empty set of ticks stops the rebuild only while the filter is on; with the switch off it
    // passes.
    if (c_.service_tags->filter_on() && !any) {
        msg_box(QStringLiteral("Please select at least one service tag."));
        return;
    }
    if (c_.cascade->view_checked(1)) views_.conventional();
    if (item_view_checked()) cascade_steps_.system();
    check_service_tags();
}

void ImportFilterChecks::reset_all() {
    c_.talkgroup_kinds->all_on();
    c_.service_tags->set_filter(false);
    c_.service_tags->all_on();
}

// Unlike reset_all(), this leaves the tags' ticks alone. The switch goes off first, so the check
// inside all_on_off(0) finds no error to report.
void ImportFilterChecks::reset_and_show() {
    if (c_.steps->busy()) return;
    c_.service_tags->set_filter(false);
    all_on_off(0);
    if (item_view_checked()) cascade_steps_.system();
    trees_.count_soon();
}

void ImportFilterChecks::letter_double_clicked(int index) {
    // A red "ST" (filter on, every tag off) switches the filter off.
    if (index == 6 && c_.status_bar->nothing_let_through()) c_.service_tags->set_filter(false);
    check_service_tags();
}
