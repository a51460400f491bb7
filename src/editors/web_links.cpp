/*
 * Turns text from editor boxes into web addresses and opens them. Each builder passes its input
 * through system_id or degrees and returns nullopt as soon as one refuses it. The caller can hand
 * that result straight to open_web_page, which beeps instead of opening anything.
 */
#include "editors/web_links.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include "core/value_text.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"

namespace {

const QString kDatabaseSite = QStringLiteral("https://www.radioreference.com");
const QString kMapSite = QStringLiteral("https://maps.google.com/maps");

// Writes the number anew instead of passing the text on: " 00123 " becomes "123", and "000000" is
// refused as zero. The limit of six digits also keeps toInt from overflowing.
std::optional<QString> system_id(const QString& id) {
    static const QRegularExpression digits(QStringLiteral("^\\d{1,6}$"));
    const QString t = id.trimmed();
    if (!digits.match(t).hasMatch() || t.toInt() <= 0) return std::nullopt;
    return QString::number(t.toInt());
}

// A position as decimal degrees: "" stays "", a number stays as typed, a packed position is
// unpacked; anything else is refused.
std::optional<QString> degrees(const QString& text, int packed_flag) {
    static const QRegularExpression number(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (t.isEmpty()) return QString();
    // The plain form is tried before the packed one: "-87.5", "40." and ".5" pass here, while
    // "1e3" and "+5" do not and go on to the packed test.
    if (number.match(t).hasMatch()) return t;
    if (is_packed_position(t, packed_flag)) return dms_to_decimal(t, packed_flag);
    return std::nullopt;
}

QUrl page(const QString& site, const QString& path, const QUrlQuery& query) {
    QUrl url(site);
    url.setPath(path);
    url.setQuery(query);
    return url;
}

}  // namespace

std::optional<QUrl> rr_history_url(const QString& id) {
    const auto sid = system_id(id);
    if (!sid) return std::nullopt;
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("sid"), *sid);
    q.addQueryItem(QStringLiteral("tab"), QStringLiteral("history"));
    return page(kDatabaseSite, QStringLiteral("/apps/db/"), q);
}

std::optional<QUrl> rr_system_url(const QString& id) {
    const auto sid = system_id(id);
    if (!sid) return std::nullopt;
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("name"), QStringLiteral("TRSDB"));
    q.addQueryItem(QStringLiteral("sid"), *sid);
    return page(kDatabaseSite, QStringLiteral("/modules.php"), q);
}

std::optional<QUrl> map_url(const QString& latitude, const QString& longitude) {
    // The flag tells the two axes apart for the packed form: 0 for latitude, 1 for longitude.
    const auto lat = degrees(latitude, 0);
    const auto lon = degrees(longitude, 1);
    // An empty box yields a present but empty text and so passes; only refused text gives nullopt.
    // Latitude 40.5 with an empty longitude makes ll "40.5,".
    if (!lat || !lon) return std::nullopt;
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("ie"), QStringLiteral("UTF8"));
    q.addQueryItem(QStringLiteral("om"), QStringLiteral("1"));
    q.addQueryItem(QStringLiteral("ll"), *lat + u',' + *lon);
    q.addQueryItem(QStringLiteral("spn"), QStringLiteral("0.024282,0.040255"));
    QUrl url(kMapSite);
    url.setQuery(q);
    return url;
}

void open_web_page(const std::optional<QUrl>& url) {
    if (!url) {
        beep();
        return;
    }
    url_opener().open_url(*url);
}
