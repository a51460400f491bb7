#pragma once
// The SDS scanner-information document read into a window's hit fields, LED and meter.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "vc/link/vc_state.h"

// An attribute of an element of an information document, as the port's bytes.
QByteArray xml_attribute(QString& xml, const char* element, const char* key, int decode);
// The hit fields, the LED colour and the meter a whole information document gives.
void read_document(VcWindowState& s, QString& doc);
// Whether a unit's name is only "UID:" and the unit's own number: a unit without a name.
bool unit_named_by_number(QByteArrayView name, QByteArrayView unit_id);
