#include "core/lookup_helpers.h"

#include <algorithm>

#include "core/program.h"

RrLookupTables& rr_lookup_tables() {
    return program_state<RrLookupTables>();
}

void fill_trunk_type_names() {
    static const QList<QPair<int, QString>> kNames{
        {0, QStringLiteral("Motorola")},    {1, QStringLiteral("Motorola")},
        {2, QStringLiteral("Edacs")},       {3, QStringLiteral("LTR")},
        {4, QStringLiteral("MPT-1327")},    {5, QStringLiteral("TETRA")},
        {6, QStringLiteral("Midland CMS")}, {7, QStringLiteral("OpenSky")},
        {8, QStringLiteral("Project 25")},  {9, QStringLiteral("iDEN")},
        {10, QStringLiteral("SmarTrunk")},  {11, QStringLiteral("NXDN")},
        {12, QStringLiteral("DMR")},        {90, QStringLiteral("Other")},
        {91, QStringLiteral("Unknown")},
    };
    RrLookupTables& t = rr_lookup_tables();
    for (const auto& [number, name] : kNames) t.rr_trunk_types[number] = name;
    for (QString& flavor : t.rr_trunk_flavors) flavor.clear();
}

QString rr_trunk_type_name(int type_number) {
    const QStringList& types = rr_lookup_tables().rr_trunk_types;
    if (type_number < 0 || type_number >= types.size()) return QString();
    return types[type_number];
}

namespace {

// Text from..to-1 of s; empty when the range is empty or reversed.
QString span(const QString& s, qsizetype from, qsizetype to) {
    from = std::clamp<qsizetype>(from, 0, s.size());
    to = std::clamp<qsizetype>(to, 0, s.size());
    return to > from ? s.mid(from, to - from) : QString();
}

}  // namespace

QString get_xml_attribute(QString& xml, const QString& element, const QString& attribute,
                          int decode) {
    QString result = QStringLiteral("---");
    if (xml.isEmpty() || element.isEmpty() || attribute.isEmpty()) return result;

    xml.remove(u'\r');
    xml.remove(u'\n');
    xml.replace(u',', u';');

    const qsizetype open = xml.indexOf(u'<' + element);
    if (open < 0) return result;
    const qsizetype close = xml.indexOf(u'>', open);
    // An unclosed tag runs to the end of the text, its last character left out.
    const QString tag =
        close >= 0 ? span(xml, open + 1, close) : span(xml, open + 1, xml.size() - 1);

    const qsizetype at = tag.indexOf(attribute);
    if (at >= 0) {
        const qsizetype first = tag.indexOf(u'"', at);
        const qsizetype second = first >= 0 ? tag.indexOf(u'"', first + 1) : -1;
        if (first < 0)
            result = span(tag, 0, tag.size() - 1);
        else if (second < 0)
            result = span(tag, first + 1, tag.size() - 1);
        else
            result = span(tag, first + 1, second);
    }

    if (decode != 0) {
        result.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        result.replace(u',', u';');
    }
    return result;
}
