/*
 * Fills the state and county boxes and turns a chosen county back into a position, with the number
 * kept as each entry's data serving as the key.
 */
#include "gps_ui/gps_lists.h"

#include <QComboBox>

#include "core/settings_store.h"

void fill_combostate(QComboBox* box, const SettingsStore& settings) {
    box->addItems(state_codes());
    box->setCurrentIndex(stored_state_index(settings));
}

CountyCentres fill_county_box(QComboBox* box, const QString& path) {
    box->clear();
    CountyCentres centres = load_county_centres(path);
    for (const CountyCentreEntry& e : centres.entries) box->addItem(e.caption, e.number);
    // Qt selects the first entry added to an empty box, which would otherwise count as a choice.
    box->setCurrentIndex(-1);
    return centres;
}

std::optional<std::pair<QString, QString>> selected_county_position(const QComboBox* box,
                                                                    const CountyCentres& centres) {
    if (box->currentIndex() < 0) return std::nullopt;
    return county_centre_position(centres, box->currentData().toInt());
}
