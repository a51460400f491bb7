/*
 * Rebuilds a state chooser from the client's tables, with each row's numeric id as its item data.
 */
#include "rr/client_ui/state_combo.h"

#include <QComboBox>

#include "rr/client/rr_tables.h"

void fill_state_combo(QComboBox* combo, RrTables& tables) {
    combo->clear();
    // Must run before the loop below, which reads rr_us_states.
    fill_states(tables);
    combo->addItem(QStringLiteral(">> Select State <<"), 0);
    // The id is stored as text; toInt gives 0, the prompt row's value, if it is not a number.
    for (const RrUsState& s : tables.rr_us_states)
        combo->addItem(s.code + QStringLiteral(" / ") + s.name, s.id.toInt());
    const std::pair<const char*, int> others[] = {
        {"UK - Engeland", 601},         {"UK - Scotland", 602},        {"UK - Wales", 603},
        {"UK - Northern Ireland", 604}, {"UK - Channel Islands", 605}, {"NL - Countrywide", 223},
        {"UK - Ireland", 622},
    };
    for (const auto& [caption, id] : others) combo->addItem(QLatin1String(caption), id);
    combo->setEnabled(true);
}
