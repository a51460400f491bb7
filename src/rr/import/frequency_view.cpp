/*
 * Turns categories of frequencies into tree nodes and list rows. build_frequency_view walks the
 * categories and subcategories, fetches each subcategory's frequencies if asked and hands them one
 * by one to add_frequency_item, which cleans the texts, counts the service tag, applies the
 * filters and writes the node and rows. The smaller functions make the texts and colours for it. A
 * frequency's node and rows share one key. Nothing here empties the tree, lists or counters, so
 * that must happen before a second fill, whose keys start again at c1.
 */
#include "rr/import/frequency_view.h"

#include <QLocale>
#include <cmath>

#include "platform/numbers.h"
#include "rr/client/client_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/import/import_text.h"
#include "vocabulary/service_types.h"

QString clean_rr_text(QString text) {
    text.replace(u'"', u'\'');
    text.remove(u'\t');
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

QString plain_rr_number(double v) {
    if (!std::isfinite(v)) return QStringLiteral("0");
    const QString g = QString::number(v, 'g', 15);
    const qsizetype e = g.indexOf(u'e');
    // Without an exponent the text is already plain; only a negative zero needs its sign dropped.
    if (e < 0) return g == u"-0" ? QStringLiteral("0") : g;
    // Record readers take no exponent: the digits move to where the exponent puts the point.
    QString digits = g.left(e);
    const bool negative = digits.startsWith(u'-');
    if (negative) digits.remove(0, 1);
    const qsizetype point = digits.indexOf(u'.');
    const qsizetype whole = point < 0 ? digits.size() : point;
    digits.remove(u'.');
    // The point's new place, counted in digits from the left. 0.00001 arrives as "1e-05": whole is
    // 1 and at is -4, so four zeros go between "0." and "1". 1e15 arrives as "1e+15": at is 16, so
    // fifteen zeros follow the "1".
    const qsizetype at = whole + g.mid(e + 1).toInt();
    if (at <= 0) {
        digits = QStringLiteral("0.") + QString(-at, u'0') + digits;
    } else if (at >= digits.size()) {
        digits += QString(at - digits.size(), u'0');
    } else {
        digits.insert(at, u'.');
    }
    // Zeros are cut only behind a point; those of a whole number such as 1000 carry its size.
    if (digits.contains(u'.')) {
        while (digits.endsWith(u'0')) digits.chop(1);
        if (digits.endsWith(u'.')) digits.chop(1);
    }
    return negative ? u'-' + digits : digits;
}

QString rr_view_date(const QDate& d) {
    return QLocale().monthName(d.month(), QLocale::ShortFormat) + u'/' +
           QStringLiteral("%1").arg(d.day(), 2, 10, QChar(u'0')) + u'/' +
           QString::number(d.year()).rightJustified(4, u'0');
}

QString rr_mode_name(const RrRecords& rec, const QString& mode) {
    const double v = val(mode);
    // llround has no defined result for infinities and NaN, so these become 0 and then mode 1.
    long long m = std::isfinite(v) ? std::llround(v) : 0;
    if (m > rec.rr_mode_count || m <= 0) m = 1;
    // The count and the vector are separate fields, so the index is checked against the vector
    // too; with no modes loaded the name is empty.
    return size_t(m - 1) < rec.rr_modes.size() ? rec.rr_modes[size_t(m - 1)].name : QString();
}

QColor rr_age_colour(int age, bool dated, bool encrypted, bool telemetry) {
    QColor back;
    if (dated) {
        // Each narrower limit overwrites the wider one, so the order matters: an age of 5 passes
        // 90, 30 and 7 and ends as (255, 192, 128).
        if (age <= 90) back = QColor(128, 255, 128);
        if (age <= 30) back = QColor(255, 255, 128);
        if (age <= 7) back = QColor(255, 192, 128);
        if (age <= 1) back = QColor(255, 128, 128);
    }
    // Comes last because encryption and telemetry win over the age colour, and colour undated
    // entries too.
    if (encrypted || telemetry) back = QColor(128, 255, 255);
    return back;
}

QString rr_frequency_line(const RrFrequency& f, const QString& mode_name, const QString& service,
                          const QString& date) {
    QString line = pad_left(format_freq5(f.out), 11) + QStringLiteral("  ") +
                   pad_right(mode_name, 4) + QStringLiteral("  ");
    // The colour code appears only when there is no tone; with neither, just the spacing is added.
    if (f.colorCode.isEmpty() || !f.tone.isEmpty())
        line += f.tone + QStringLiteral("    ");
    else
        line += QStringLiteral("Colorcode:") + f.colorCode + QStringLiteral("  ");
    line += u'[' + center_tag16(f.alpha) + u']' + QStringLiteral("   ") + f.descr +
            QStringLiteral("  ") + QStringLiteral("/ ") + service + QStringLiteral(" /Upd: ") +
            date;
    if (f.enc != 0) line += QStringLiteral(" / Encrypted");
    return line;
}

void add_frequency_item(const RrRecords& rec, const FrequencyViewTarget& to,
                        const FrequencyPlace& at, int k, RrFrequency& f,
                        const FrequencyViewSettings& how) {
    // Cleaned first, so that the node and all rows carry the same text. Cleaning a second time
    // changes nothing, so a view can be rebuilt from records it has already cleaned.
    f.descr = clean_rr_text(f.descr);
    f.alpha = clean_rr_text(f.alpha);
    // The fourth frequency under "c2s3" gets the prefix followed by "c2s3d4".
    const QString key = kConvFreqPrefix + at.parent_key + u'd' + QString::number(k);
    // A missing tag list is tag 0; an id without a box is listed, never counted or ticked.
    const qint32 tag = f.tagCount > 0 && !f.tags.empty() ? f.tags.front().id : 0;
    // Guards the indexing of both service_counts and service_on, which have only kServiceBoxes
    // entries.
    const bool boxed = tag >= 0 && tag < kServiceBoxes;
    const QString service = service_types().value(tag);
    bool mode_ok = false;
    const double mode_value = f.mode.trimmed().toDouble(&mode_ok);
    const bool telemetry_mode = mode_ok && mode_value == 5;
    const QDate updated = rr_read_date(f.lastUpdated);
    const QString date = updated.isValid() ? rr_view_date(updated) : f.lastUpdated;
    // The distance in days either way, so a date of tomorrow has age 1. The 0 for an unreadable
    // date means nothing by itself, which is why the validity is tested or passed along wherever
    // the age is used.
    const int age = updated.isValid() ? int(std::llabs(updated.daysTo(how.today))) : 0;
    const QString freq5 = format_freq5(f.out);

    // Counted before the filters, so the counters include hidden frequencies. Tag 0, which also
    // stands for a missing tag, is left out.
    if (tag > 0 && boxed && to.service_counts) {
        int& n = (*to.service_counts)[size_t(tag)];
        // The counter stops at 999.
        n = qMin(n + 1, 999);
    }
    // With the service filter on, an id outside the boxes is hidden, as no box can let it through.
    // The two tests after this can only hide more.
    bool shown = !how.filter.service_filter || (boxed && how.filter.service_on[size_t(tag)]);
    if (how.filter.skip_encrypted && f.enc != 0) shown = false;
    if (how.filter.skip_telemetry && f.mode == u"5") shown = false;
    if (shown && to.tree) {
        TreeNode* n = to.tree->add(at.parent_key, key,
                                   rr_frequency_line(f, rr_mode_name(rec, f.mode), service, date));
        const QColor back = rr_age_colour(age, updated.isValid(), f.enc != 0, telemetry_mode);
        if (n && back.isValid()) to.tree->set_colors(n, QColor(0, 0, 0), back);
    }
    if (shown && updated.isValid() && age <= 90 && to.recent) {
        // If the list already has this key, add returns -1 and the writes below are passed over,
        // leaving the earlier row as it was. The same holds for the other two lists.
        const int r = to.recent->add(key, how.agency ? plain_rr_number(f.out) : freq5);
        to.recent->set(r, lv6::kAlpha, f.alpha);
        to.recent->set(r, lv6::kDescription, f.descr);
        to.recent->set(r, lv6::kSubtone, f.tone);
        to.recent->set(r, lv6::kServiceTag, service);
        to.recent->set(r, lv6::kLastUpdated, date);
        // The list sorts by text, so the date is written year first: "20240305" sorts by time,
        // while a shown date begins with a month name.
        to.recent->set(r, lv6::kSort, updated.toString(QStringLiteral("yyyyMMdd")));
    }
    const QString& subcat_clean = at.subcategory;
    const QString& cat_clean = at.category;
    const QString service_col = QString::number(tag) + u'/' + service;
    if (to.all) {
        const int r = to.all->add(key, freq5);
        to.all->set(r, lv3::kDescription, f.descr);
        to.all->set(r, lv3::kDisplay, f.alpha);
        to.all->set(r, lv3::kSubtone, f.tone);
        to.all->set(r, lv3::kSubcatCat, subcat_clean + QStringLiteral("#/#") + cat_clean);
        to.all->set(r, lv3::kTag, QString::number(tag));
        to.all->set(r, lv3::kSubcategory, subcat_clean);
        to.all->set(r, lv3::kMode, f.mode);
        // These numbers use "." for decimals in every locale, so the commas separate only
        // latitude, longitude and range, as in "40.5,-74.006,10".
        to.all->set(r, lv3::kGps,
                    plain_rr_number(at.lat) + u',' + plain_rr_number(at.lon) + u',' +
                        plain_rr_number(at.range));
        to.all->set(r, lv3::kService, service_col);
        to.all->set(r, lv3::kColorCode, f.colorCode);
        to.all->set(r, lv3::kSlot, f.slot);
        to.all->set(r, lv3::kUpd, f.lastUpdated + QStringLiteral(" / ") + date);
        to.all->set(r, lv3::kEnc, QString::number(f.enc));
        to.all->set(r, lv3::kTg, f.tg);
    }
    // Like the row in the full list, this one does not depend on the filters.
    if (mode_ok && mode_value == 6 && to.mode6) {
        const int r = to.mode6->add(key, freq5);
        to.mode6->set(r, lv7::kDescription, f.descr);
        to.mode6->set(r, lv7::kDisplay, f.alpha);
        to.mode6->set(r, lv7::kCategory, cat_clean);
        to.mode6->set(r, lv7::kSubcategory, subcat_clean);
        to.mode6->set(r, lv7::kService, service_col);
        to.mode6->set(r, lv7::kColorCode, f.colorCode);
        to.mode6->set(r, lv7::kSlot, f.slot);
        to.mode6->set(r, lv7::kEnc, QString::number(f.enc));
        to.mode6->set(r, lv7::kTg, f.tg);
    }
}

bool build_frequency_view(const RrRecords& rec, std::vector<RrCategory>& cats, int count,
                          const FrequencyViewTarget& to, const FrequencyViewSettings& how,
                          const FrequencyViewSteps& steps) {
    // The tree and the all and recent lists are used unchecked in this function, so they must be
    // set; mode6 and service_counts may be null.
    NodeTree& tree = *to.tree;
    const int n = qMin(count, int(cats.size()));
    for (int i = 1; i <= n; ++i) {
        RrCategory& cat = cats[size_t(i - 1)];
        // The percentage is of categories finished before this one: three categories report 0, 33
        // and 66, never 100.
        if (steps.category_begun) steps.category_begun(int(double(i - 1) / n * 100));
        const QString cat_key = u'c' + QString::number(i);
        TreeNode* cat_node = tree.add(QString(), cat_key, cat.cName);
        if (cat_node) tree.set_sorted(cat_node, true);
        const int subs = qMin(int(cat.subcatCount), int(cat.subcats.size()));
        for (int j = 1; j <= subs; ++j) {
            RrSubcategory& sub = cat.subcats[size_t(j - 1)];
            const QString sub_key = cat_key + u's' + QString::number(j);
            TreeNode* sub_node = tree.add(cat_key, sub_key, sub.scName);
            if (sub_node) tree.set_sorted(sub_node, true);
            if (steps.fetch_frequencies) {
                // A missing fetch function counts as a failure. Returning here keeps the nodes and
                // rows added so far and skips the final sorts.
                if (!steps.fetch || !steps.fetch(sub)) return false;
                const int got =
                    qMin(int(rec.rr_subcat_freq_count), int(rec.rr_subcat_freqs.size()));
                // Copied because the next fetch fills the same rr_subcat_freqs; the copy also
                // serves a later view that does not fetch.
                sub.freqs.assign(rec.rr_subcat_freqs.begin(), rec.rr_subcat_freqs.begin() + got);
                sub.freqCount = qint16(got);
            }
            const int freqs = qMin(int(sub.freqCount), int(sub.freqs.size()));
            // The number is known only after the fetch, so the node is added with its bare name
            // and renamed here, as in "Fire / 1 Frequency". An empty subcategory keeps the bare
            // name.
            if (sub_node && freqs > 0)
                tree.set_text(sub_node, sub.scName + QStringLiteral(" / ") +
                                            QString::number(freqs) +
                                            (freqs == 1 ? QStringLiteral(" Frequency")
                                                        : QStringLiteral(" Frequencies")));
            const FrequencyPlace at{cat.cName, sub.scName, sub_key, sub.lat, sub.lon, sub.range};
            for (int k = 1; k <= freqs; ++k) {
                if (steps.frequency_next) steps.frequency_next();
                add_frequency_item(rec, to, at, k, sub.freqs[size_t(k - 1)], how);
            }
        }
    }
    // The sort is stable, so rows of one subcategory name keep their order of filling, and
    // subcategories of the same name from different categories end up together. The mode 6 list
    // stays in filling order.
    to.all->sort(lv3::kSubcategory, true);
    // Sorted once after the fill: the same order as after every row.
    to.recent->sort(lv6::kSort, true);
    return true;
}
