#pragma once
// The state box and the county-centre box as both GPS windows fill them when they open.

#include <QString>
#include <optional>
#include <utility>

#include "gps/county_centres.h"

class QComboBox;
class SettingsStore;

// The 56 state codes, with the remembered entry selected (none for an index naming none).
void fill_combostate(QComboBox* box, const SettingsStore& settings);

// Empties the box and lists the county centres of the file, each entry carrying its line's
// number as Qt::UserRole data, in caption order. The lines come back.
CountyCentres fill_county_box(QComboBox* box, const QString& path);

// The position of the entry selected in the box, when it is one of two numbers in range.
std::optional<std::pair<QString, QString>> selected_county_position(const QComboBox* box,
                                                                    const CountyCentres& centres);
