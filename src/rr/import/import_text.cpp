/*
 * Pads texts and turns a trunked system's fleet-map codes into a display line or into size codes.
 * Both fleet-map functions take the eight blocks in the order b0 to b7 from one helper, so
 * position k means the same block in either result.
 */
#include "rr/import/import_text.h"

#include <QStringList>

#include "rr/client/rr_records.h"

QString pad_right(const QString& text, qint16 width) {
    return text.size() < width ? text + QString(width - text.size(), u' ') : text;
}

QString pad_left(const QString& text, qint16 width) {
    return text.size() < width ? QString(width - text.size(), u' ') + text : text;
}

QString lookup_fm(const QString& code, QString& out) {
    // Cleared first, so an unknown code leaves "" and not the caller's earlier text.
    out.clear();
    if (code == u"2") {
        out = QStringLiteral("0");
    } else if (code.size() == 1 && code[0] >= u'A' && code[0] <= u'K') {
        // The distance from "A" plus one: "C" gives 2 + 1 = "3". Lower-case letters do not match.
        out = QString::number(code[0].unicode() - u'A' + 1);
    } else if (code == u"M") {
        out = QStringLiteral("12");
    } else if (code == u"O") {
        out = QStringLiteral("13");
    } else if (code == u"Q") {
        out = QStringLiteral("14");
    }
    return out;
}

namespace {

std::array<QString, 8> fleet_map_blocks(const RrTrsDetails& d) {
    return {d.b0, d.b1, d.b2, d.b3, d.b4, d.b5, d.b6, d.b7};
}

}  // namespace

QString fleet_map_text(const RrTrsDetails& d) {
    if (!d.hasFleetmap) return QStringLiteral(" - - - - - - - - ");
    QStringList parts;
    // An empty code becomes one blank, so each block keeps its place between the dashes.
    for (const QString& b : fleet_map_blocks(d)) parts << pad_right(b, 1);
    return parts.join(u'-');
}

std::array<QString, 8> fleet_map_block_sizes(const RrTrsDetails& d) {
    std::array<QString, 8> sizes;
    if (!d.hasFleetmap) return sizes;
    const std::array<QString, 8> blocks = fleet_map_blocks(d);
    for (size_t k = 0; k < blocks.size(); ++k) {
        QString size;
        sizes[k] = lookup_fm(blocks[k], size);
    }
    return sizes;
}
