/*
 * Builds four groups of option controls for an import and carries their state to and from the
 * settings store as text: a tick as "1" or "0", a combo choice as the words shown. The pages made
 * only of tick boxes walk one table of setting names for both restore and save, so a name and its
 * box are paired in a single place. The groups with combo boxes need fill before restore, because
 * a saved text can be chosen only when the list already holds it. The untagged choices are also
 * given out as numeric ids, by way of the data attached to each entry.
 */
#include "rr/import_ui/import_option_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/settings_store.h"
#include "vocabulary/service_types.h"
#include "vocabulary_ui/option_combos.h"

namespace {

// Writes the same "1" that stored_rr_flag compares with, so a saved tick reads back as a tick.
QString flag(const QCheckBox* b) {
    return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

struct SavedBox {
    const char* name;
    const char* default_value;
    QCheckBox* box;
};

// Chooses the entry whose text matches exactly, case included. findText gives -1 for a text the
// list lacks, so an unknown text leaves nothing chosen, just as an empty one does. Signals are
// held back so that handlers of a changed index do not run during a restore.
void select_text(QComboBox* box, const QString& text) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text));
}

}  // namespace

bool stored_rr_flag(const SettingsStore& settings, const QString& name, const char* default_value) {
    return settings.get_rr_setting(name, QString::fromLatin1(default_value) + u'x') == u"1";
}

// ---- Tag options ----

ImportTagOptions::ImportTagOptions(QWidget* parent)
    : QWidget(parent),
      remove_spaces(new QCheckBox(QStringLiteral("Automatically Remove Spaces from Tags"), this)),
      short_tags(new QCheckBox(QStringLiteral("Use short Alpha Tag (if available)"), this)),
      keep_short_tags(
          new QCheckBox(QStringLiteral("Do not modify tags smaller than 16 characters"), this)),
      upper_case(new QCheckBox(QStringLiteral("Convert To Upper Case"), this)),
      skip_encrypted(
          new QCheckBox(QStringLiteral("Do NOT import encrypted conventional frequencies"), this)),
      skip_telemetry(
          new QCheckBox(QStringLiteral("Do NOT import Telemetry conventional frequencies"), this)),
      expand_frequencies(new QCheckBox(QStringLiteral("Auto Expand Frequency list"), this)),
      expand_talkgroups(new QCheckBox(QStringLiteral("Auto Expand Trunk ID list"), this)),
      expand_sites(new QCheckBox(QStringLiteral("Auto Expand Trunk Sites"), this)),
      builder_mark(new QCheckBox(this)),
      edacs_to_afs(new QCheckBox(QStringLiteral("Convert Edacs To AFS"), this)),
      unshown(new QCheckBox(this)) {
    auto* column = new QVBoxLayout(this);
    for (QCheckBox* b : {remove_spaces, short_tags, keep_short_tags, upper_case, skip_encrypted,
                         skip_telemetry, expand_frequencies, expand_talkgroups, expand_sites})
        column->addWidget(b);
    // These boxes are children of the page but not in its layout, so they take no room. An
    // explicit hide() outlasts the page being shown, and their ticks are still restored and saved.
    for (QCheckBox* b : {builder_mark, edacs_to_afs, unshown}) b->hide();
}

namespace {

// In the order they are read back and written.
std::vector<SavedBox> saved_boxes(const ImportTagOptions& p) {
    // The numbers follow neither the page nor the members: useroptc3 is keep_short_tags, useroptc4
    // is short_tags, and useroptc6 comes last. Swapping a pair would load a saved choice into the
    // wrong box. The table is built at each call because its pointers belong to one page object.
    return {{"useroptc1", "0", p.builder_mark},       {"useroptc2", "1", p.remove_spaces},
            {"useroptc3", "1", p.keep_short_tags},    {"useroptc4", "1", p.short_tags},
            {"useroptc5", "0", p.upper_case},         {"useroptc7", "0", p.skip_encrypted},
            {"useroptc8", "0", p.skip_telemetry},     {"useroptc9", "0", p.expand_frequencies},
            {"useroptc10", "0", p.expand_talkgroups}, {"useroptc11", "0", p.expand_sites},
            {"useroptc12", "1", p.unshown},           {"useroptc6", "1", p.edacs_to_afs}};
}

}  // namespace

void ImportTagOptions::restore(const SettingsStore& settings) {
    // Signals are not blocked here, so a box whose state changes emits toggled while the boxes
    // after it still hold their old state.
    for (const SavedBox& b : saved_boxes(*this))
        b.box->setChecked(stored_rr_flag(settings, QString::fromLatin1(b.name), b.default_value));
}

void ImportTagOptions::save(SettingsStore& settings) const {
    for (const SavedBox& b : saved_boxes(*this))
        settings.save_rr_setting(QString::fromLatin1(b.name), flag(b.box));
}

// ---- Trunk options ----

namespace {

struct SavedTrunkBox {
    const char* name;
    const char* default_value;
    int index;
};
// The index is the place in ImportTrunkOptions::boxes, not the row's place in this table: ccall is
// the third row but fills boxes[3], and sppro96, the fourth, fills boxes[2]. The ten rows use each
// index from 0 to 9 once, so every box is restored and saved.
const SavedTrunkBox kTrunkBoxes[] = {
    {"ccpri", "1", 0},        {"ccalt", "1", 1},        {"ccall", "0", 3},
    {"sppro96", "0", 2},      {"renslc", "0", 4},       {"imp_gps_site", "1", 5},
    {"ignore_mode1", "1", 6}, {"ignore_mode2", "1", 7}, {"ignore_mode3", "1", 8},
    {"ignore_mode4", "1", 9},
};

}  // namespace

ImportTrunkOptions::ImportTrunkOptions(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    // Must hold one caption for each entry of boxes, since the loop below indexes it by box
    // number.
    const char* const captions[] = {"Import Primary Control Channels",
                                    "Import Alternate Control Channels",
                                    "",
                                    "Import All Control Channels",
                                    "",
                                    "Import GPS data (if available)",
                                    "",
                                    "",
                                    "",
                                    ""};
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new QCheckBox(QString::fromLatin1(captions[i]), this);
        column->addWidget(boxes[i]);
        if (!captions[i][0]) boxes[i]->hide();
    }
}

void ImportTrunkOptions::restore(const SettingsStore& settings) {
    for (const SavedTrunkBox& b : kTrunkBoxes)
        boxes[size_t(b.index)]->setChecked(
            stored_rr_flag(settings, QString::fromLatin1(b.name), b.default_value));
}

void ImportTrunkOptions::save(SettingsStore& settings) const {
    for (const SavedTrunkBox& b : kTrunkBoxes)
        settings.save_rr_setting(QString::fromLatin1(b.name), flag(boxes[size_t(b.index)]));
}

// ---- LED rows ----

ImportLedRows::ImportLedRows(QWidget* parent) : QWidget(parent) {
    auto* rows = new QGridLayout(this);
    // Row i of the grid uses element i of all four arrays, and the same i numbers the settings,
    // from ledenabled0 to ledenabled19.
    for (int i = 0; i < 20; ++i) {
        enabled[size_t(i)] = new QCheckBox(this);
        service[size_t(i)] = new QComboBox(this);
        light[size_t(i)] = new QComboBox(this);
        pattern[size_t(i)] = new QComboBox(this);
        rows->addWidget(enabled[size_t(i)], i, 0);
        rows->addWidget(service[size_t(i)], i, 1);
        rows->addWidget(light[size_t(i)], i, 2);
        rows->addWidget(pattern[size_t(i)], i, 3);
    }
}

void ImportLedRows::fill(const QStringList& service_types) {
    for (size_t i = 0; i < enabled.size(); ++i) {
        const QSignalBlocker b3(service[i]), b4(light[i]), b5(pattern[i]);
        service[i]->clear();
        service[i]->addItems(service_types);
        // Adding to an empty combo box makes its first entry current, so the choice has to be
        // taken back.
        service[i]->setCurrentIndex(-1);
        fill_option_list(light[i], QStringLiteral("Alert Light"), 1, 0);
        fill_option_list(pattern[i], QStringLiteral("Alert Pattern"), 1, 0);
    }
}

void ImportLedRows::restore(const SettingsStore& settings) {
    for (size_t i = 0; i < enabled.size(); ++i) {
        enabled[i]->setChecked(
            stored_rr_flag(settings, QStringLiteral("ledenabled%1").arg(i), "0"));
        select_text(service[i],
                    settings.get_rr_setting(QStringLiteral("ledtag%1").arg(i), QString()));
        select_text(light[i],
                    settings.get_rr_setting(QStringLiteral("ledcolor%1").arg(i), QString()));
        select_text(pattern[i],
                    settings.get_rr_setting(QStringLiteral("ledpattern%1").arg(i), QString()));
    }
}

void ImportLedRows::save(SettingsStore& settings) const {
    for (size_t i = 0; i < enabled.size(); ++i) {
        settings.save_rr_setting(QStringLiteral("ledenabled%1").arg(i), flag(enabled[i]));
        // The words are saved, not the index, so a choice survives a list that is reordered or
        // extended. A combo box with nothing chosen gives an empty text, which select_text turns
        // back into no choice.
        settings.save_rr_setting(QStringLiteral("ledtag%1").arg(i), service[i]->currentText());
        settings.save_rr_setting(QStringLiteral("ledcolor%1").arg(i), light[i]->currentText());
        settings.save_rr_setting(QStringLiteral("ledpattern%1").arg(i), pattern[i]->currentText());
    }
}

// ---- Untagged lists ----

ImportUntaggedChoices::ImportUntaggedChoices(QWidget* parent)
    : QGroupBox(QStringLiteral("Untagged Data:"), parent) {
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        lists[size_t(i)] = new QComboBox(this);
        grid->addWidget(
            new QLabel(i == 0 ? QStringLiteral("Conv.:") : QStringLiteral("Talkgroup"), this), i,
            0);
        grid->addWidget(lists[size_t(i)], i, 1);
    }
}

// The leading space sorts this entry ahead of names that begin with a letter or digit. It is also
// part of the saved text, so changing it would leave choices saved earlier without a match.
QString ImportUntaggedChoices::leave_untagged() {
    return QStringLiteral(" Leave Untagged");
}

void ImportUntaggedChoices::fill() {
    QList<QPair<QString, int>> tagged;
    // Ids without a name are skipped. The id travels with the name because sorting breaks the link
    // between position and id.
    for (int id = 1; id <= 37; ++id)
        if (!service_types().value(id).isEmpty()) tagged.append({service_types().value(id), id});
    tagged.append({leave_untagged(), 0});
    // Identical names keep ascending ids, so findText settles on the lowest of them.
    std::stable_sort(tagged.begin(), tagged.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    for (QComboBox* b : lists) {
        const QSignalBlocker block(b);
        b->clear();
        for (const auto& [name, id] : tagged) b->addItem(name, id);
        b->setCurrentIndex(-1);
    }
}

void ImportUntaggedChoices::restore(const SettingsStore& settings) {
    select_text(lists[0],
                settings.get_rr_setting(QStringLiteral("untag_conv"), leave_untagged() + u'x'));
    select_text(lists[1],
                settings.get_rr_setting(QStringLiteral("untag_trunk"), leave_untagged() + u'x'));
    // Entry 0 is the untagged choice unless some service name sorts before its leading space. An
    // empty list has an empty itemText(0), so it stays at no choice.
    for (QComboBox* b : lists)
        if (b->currentIndex() < 0) select_text(b, b->itemText(0));
}

void ImportUntaggedChoices::save(SettingsStore& settings) const {
    settings.save_rr_setting(QStringLiteral("untag_conv"), lists[0]->currentText());
    settings.save_rr_setting(QStringLiteral("untag_trunk"), lists[1]->currentText());
}

// The ids come from the data fill attached to the entries. A list with nothing chosen gives 0, the
// same id as the untagged entry, so a caller sees no difference between the two.
std::array<int, 2> ImportUntaggedChoices::tags() const {
    std::array<int, 2> ids{};
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = lists[i]->currentIndex() < 0 ? 0 : lists[i]->currentData().toInt();
    return ids;
}
