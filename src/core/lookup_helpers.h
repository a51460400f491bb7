#pragma once
// Attribute values of the scanner's XML replies.

#include <QString>
#include <QStringList>

// The value of an attribute of the first element whose tag starts with "<" + element, or
// "---" when anything is missing. The caller's xml loses its CR and LF and has "," replaced by
// ";". The attribute name is found anywhere in the tag, so "Name=" also matches inside
// "ShortName=" when that comes first; callers pass the name with its "=". With decode not 0,
// "&amp;" in the value becomes "&".
QString get_xml_attribute(QString& xml, const QString& element, const QString& attribute,
                          int decode);
