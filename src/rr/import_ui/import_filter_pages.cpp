/*
 * Builds two pages of check boxes with a count for each, hands out their ticks as plain values and
 * keeps them in the settings. One index ties the parts together: a tag's or kind's box, count
 * label, array entry and settings key share the same number. The setters go through setChecked(),
 * so they send the same signals as a user's click, one for each box whose state really changes.
 * The buttons change no box themselves; a click only goes out as a signal.
 */
#include "rr/import_ui/import_filter_pages.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/settings_store.h"
#include "rr/import_ui/import_option_pages.h"
#include "vocabulary/service_types.h"

namespace {

// The order is fixed by more than the captions: the position is also the argument of
// kind_switched(), the index in kinds() and show_counts(), and the number in the saved key
// "tfilter0" to "tfilter5". Reordering the names alone would put them on the wrong settings.
const char* const kKindNames[] = {"Analog Talkgroups",          "Digital Talkgroups",
                                  "Mixed Analog/Digital",       "TDMA capable talkgroups",
                                  "Fully Encrypted talkgroups", "Partial Encrypted talkgroups"};

// Two tags stay off after "All On" and a fresh start: the service never sends them.
constexpr int kOffByDefault[] = {35, 36};

QString flag(const QCheckBox* b) {
    return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// palette() gives the label's current colours, so changing one role in a copy and setting it back
// keeps the others.
void set_fore(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

}  // namespace

// ---- Service tags ----

ImportServiceTagPage::ImportServiceTagPage(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < kServiceBoxes; ++i) {
        tags[size_t(i)] = new QCheckBox(this);
        counts[size_t(i)] = new QLabel(QStringLiteral("0"), this);
        // Ten tags stand in a column, each with its count to the right: tag 23 goes to row 3,
        // column 4, and its count to column 5.
        grid->addWidget(tags[size_t(i)], i % 10, 2 * (i / 10));
        grid->addWidget(counts[size_t(i)], i % 10, 2 * (i / 10) + 1);
    }
    for (int i = 0; i < 2; ++i) {
        rules[size_t(i)] = new QFrame(this);
        rules[size_t(i)]->setFrameShape(QFrame::HLine);
        // The two lines enclose row 11, which holds the switch and the buttons, and span eight
        // columns, the width of four box and count pairs.
        grid->addWidget(rules[size_t(i)], i == 0 ? 10 : 12, 0, 1, 8);
    }
    total = new QLabel(QStringLiteral("0"), this);
    grid->addWidget(total, 13, 0);
    filter_switch = new QCheckBox(QStringLiteral("Enable Service Tags Filter:"), this);
    grid->addWidget(filter_switch, 11, 0);
    all_on_button = new QPushButton(QStringLiteral("All On"), this);
    all_off_button = new QPushButton(QStringLiteral("All Off"), this);
    apply_button = new QPushButton(QStringLiteral("Apply Filter"), this);
    reset_button = new QPushButton(QStringLiteral("Reset All Filters"), this);
    grid->addWidget(all_on_button, 11, 1);
    grid->addWidget(all_off_button, 11, 2);
    grid->addWidget(apply_button, 11, 3);
    grid->addWidget(reset_button, 11, 4);
    connect(filter_switch, &QCheckBox::toggled, this, &ImportServiceTagPage::filter_changed);
    // Each box reports for itself, so one all_on() or all_off() can send filter_changed() many
    // times.
    for (QCheckBox* b : tags)
        connect(b, &QCheckBox::toggled, this, &ImportServiceTagPage::filter_changed);
    connect(all_on_button, &QPushButton::clicked, this, &ImportServiceTagPage::all_on_clicked);
    connect(all_off_button, &QPushButton::clicked, this, &ImportServiceTagPage::all_off_clicked);
    connect(apply_button, &QPushButton::clicked, this, &ImportServiceTagPage::apply_clicked);
    connect(reset_button, &QPushButton::clicked, this, &ImportServiceTagPage::reset_clicked);
}

// The constructor leaves the boxes without text, so they stay blank until this runs. A tag 7
// without a name would read "7".
void ImportServiceTagPage::name_tags() {
    for (int i = 0; i < kServiceBoxes; ++i) {
        const QString name = service_types().value(i);
        tags[size_t(i)]->setText(name.isEmpty() ? QString::number(i) : name);
    }
}

// The two exceptions are switched off afterwards, so they end up off even if the user had ticked
// them. A box that was off goes on and off again and sends two signals.
void ImportServiceTagPage::all_on() {
    for (QCheckBox* b : tags) b->setChecked(true);
    for (int i : kOffByDefault) tags[size_t(i)]->setChecked(false);
}

void ImportServiceTagPage::all_off() {
    for (QCheckBox* b : tags) b->setChecked(false);
}

// Tags 35 and 36 count as well: ticking just one of them by hand is enough for true.
bool ImportServiceTagPage::any_tag() const {
    return std::any_of(tags.begin(), tags.end(), [](const QCheckBox* b) { return b->isChecked(); });
}

bool ImportServiceTagPage::filter_on() const {
    return filter_switch->isChecked();
}

void ImportServiceTagPage::set_filter(bool on) {
    filter_switch->setChecked(on);
}

// The ticks are copied even when the switch is off, so a reader has to look at service_filter
// before it uses service_on.
FrequencyFilter ImportServiceTagPage::filter() const {
    FrequencyFilter f;
    f.service_filter = filter_on();
    for (size_t i = 0; i < tags.size(); ++i) f.service_on[i] = tags[i]->isChecked();
    return f;
}

void ImportServiceTagPage::clear_counts() {
    for (QLabel* l : counts) {
        l->setText(QStringLiteral("0"));
        set_fore(l, QColor(192, 192, 192));
    }
}

// Labels of tags with no hits are not touched, so clear_counts() has to come first or numbers from
// an earlier view remain. With 0 found for tag 0 and 5 for tag 1, only tag 1 changes, to a cyan
// "5".
void ImportServiceTagPage::show_counts(const std::array<int, kServiceBoxes>& found) {
    for (size_t t = 0; t < found.size(); ++t)
        if (found[t] > 0) {
            counts[t]->setText(QString::number(found[t]));
            set_fore(counts[t], QColor(0, 255, 255));
        }
}

void ImportServiceTagPage::show_total(int n) {
    total->setText(QString::number(n));
}

void ImportServiceTagPage::restore(const SettingsStore& settings) {
    for (int i = 0; i < kServiceBoxes; ++i)
        tags[size_t(i)]->setChecked(
            stored_rr_flag(settings, QStringLiteral("service%1").arg(i), "0"));
    // save() writes these two as they stand, so a tick set by hand is stored but dropped here.
    for (int i : kOffByDefault) tags[size_t(i)]->setChecked(false);
    // The switch comes after the tags, so the signal it sends finds the ticks already complete.
    set_filter(stored_rr_flag(settings, QStringLiteral("servicefilter"), "0"));
}

void ImportServiceTagPage::save(SettingsStore& settings) const {
    settings.save_rr_setting(QStringLiteral("servicefilter"), flag(filter_switch));
    for (int i = 0; i < kServiceBoxes; ++i)
        settings.save_rr_setting(QStringLiteral("service%1").arg(i), flag(tags[size_t(i)]));
}

// ---- Talkgroup kinds ----

ImportTalkgroupTypePage::ImportTalkgroupTypePage(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 6; ++i) {
        kind_boxes[size_t(i)] = new QCheckBox(QString::fromLatin1(kKindNames[i]), this);
        grid->addWidget(kind_boxes[size_t(i)], i, 0);
        // The lambda holds its own copy of i, which tells the receiver which kind was switched;
        // toggled() alone carries just the new state.
        connect(kind_boxes[size_t(i)], &QCheckBox::toggled, this,
                [this, i] { Q_EMIT kind_switched(i); });
    }
    for (int i = 0; i < 6; ++i) {
        kind_counts[size_t(i)] = new QLabel(QStringLiteral("0"), this);
        grid->addWidget(kind_counts[size_t(i)], i, 2);
    }
    all_on_button = new QPushButton(QStringLiteral("All On"), this);
    apply_button = new QPushButton(QStringLiteral("Apply Filter"), this);
    grid->addWidget(all_on_button, 7, 0);
    grid->addWidget(apply_button, 7, 1);
    connect(all_on_button, &QPushButton::clicked, this, &ImportTalkgroupTypePage::all_on_clicked);
    connect(apply_button, &QPushButton::clicked, this, &ImportTalkgroupTypePage::apply_clicked);
}

// Sends kind_switched() once for each box that was off, and nothing when all six were on already.
void ImportTalkgroupTypePage::all_on() {
    for (QCheckBox* b : kind_boxes) b->setChecked(true);
}

std::array<bool, 6> ImportTalkgroupTypePage::kinds() const {
    std::array<bool, 6> on{};
    for (size_t i = 0; i < on.size(); ++i) on[i] = kind_boxes[i]->isChecked();
    return on;
}

bool ImportTalkgroupTypePage::any_kind() const {
    return std::any_of(kind_boxes.begin(), kind_boxes.end(),
                       [](const QCheckBox* b) { return b->isChecked(); });
}

// Every label is written, zeros included, so this page needs no clearing between views.
void ImportTalkgroupTypePage::show_counts(const std::array<int, 6>& found) {
    for (size_t i = 0; i < found.size(); ++i) kind_counts[i]->setText(QString::number(found[i]));
}

void ImportTalkgroupTypePage::restore(const SettingsStore& settings) {
    // A key never saved reads as the default "1x", which differs from "0", so the kind starts
    // ticked. Only an exact "0" turns it off; an empty stored value would turn it on.
    for (int i = 0; i < 6; ++i)
        kind_boxes[size_t(i)]->setChecked(
            settings.get_rr_setting(QStringLiteral("tfilter%1").arg(i), QStringLiteral("1x")) !=
            u"0");
}

void ImportTalkgroupTypePage::save(SettingsStore& settings) const {
    for (int i = 0; i < 6; ++i)
        settings.save_rr_setting(QStringLiteral("tfilter%1").arg(i), flag(kind_boxes[size_t(i)]));
}
