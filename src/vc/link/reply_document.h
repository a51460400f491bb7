#pragma once
// The SDS scanner-information document read into a window's hit fields, LED and meter.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "vc/link/vc_state.h"

// An attribute of an element of an information document, as the port's bytes.
QByteArray xml_attribute(QString& xml, const char* element, const char* key, int decode);
// The hit fields and the LED colour a whole information document gives, read while the
// scanner receives.
void read_document(VcWindowState& s, QString& doc);
// The needle meter, its level and tip from a whole document's signal, when it has one.
void read_meter(VcWindowState& s, QString& doc);
// The channel name of a weather channel: its name, else "WX " and its number, else none.
QByteArray weather_channel_name(QByteArrayView name, QByteArrayView channel_number);
// Whether a unit's name is only "UID:" and the unit's own number: a unit without a name.
bool unit_named_by_number(QByteArrayView name, QByteArrayView unit_id);
