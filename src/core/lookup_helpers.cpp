/*
 * Finds one attribute value in XML text by plain searching, without a parser. get_xml_attribute
 * narrows the text to the first matching tag and then to the quoted part after the attribute name;
 * span clamps each cut, so broken text gives a short or empty value.
 */
#include "core/lookup_helpers.h"

#include <algorithm>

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

    // From here on the caller's text is changed even when the answer is "---"; only the early
    // return above leaves it alone.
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
        // In the tag Sys Name="Fire", "Name=" is found at 4 and the quotes at 9 and 14, which
        // gives Fire.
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
