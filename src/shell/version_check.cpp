/*
 * Looks up the published version over the network and tells the user when it is higher than the
 * running one. The address is checked before the request, the reply is searched for its version
 * line, and both version texts are split into numbers before they are compared. Each stage that
 * yields nothing ends the check without a message.
 */
#include "shell/version_check.h"

#include <QRegularExpression>
#include <QUrl>
#include <array>

#include "platform/ansi_codec.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "platform_net/http_client.h"
#include "shell/shell_state.h"

namespace {

constexpr int kTimeoutMs = 8000;

// "2.6 - Build 1" → {2, 6, 1}; nullopt for any other form.
std::optional<std::array<int, 3>> version_parts(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d+)\\.(\\d+)\\s*-\\s*Build\\s*(\\d+)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text);
    // The pattern covers the whole text, so "2.6" alone or a trailing word after the build number
    // gives no version.
    if (!m.hasMatch()) return std::nullopt;
    return std::array<int, 3>{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
}

bool allowed_address(const QUrl& url) {
    if (!url.isValid()) return false;
    if (url.scheme() == QStringLiteral("https")) return true;
    // Plain http only to this machine, where a test or a local mirror answers.
    const QString host = url.host();
    return url.scheme() == QStringLiteral("http") &&
           (host == QStringLiteral("127.0.0.1") || host == QStringLiteral("localhost") ||
            host == QStringLiteral("::1"));
}

}  // namespace

std::optional<QString> parse_version_page(const QByteArray& body) {
    for (const QString& line : split_text_lines(decode_ansi(body))) {
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines without "=" and lines that begin with it, which have no key.
        if (eq <= 0) continue;
        if (line.left(eq).trimmed().compare(QStringLiteral("version"), Qt::CaseInsensitive) == 0) {
            const QString v = line.mid(eq + 1).trimmed();
            // An empty value does not end the search; a later "version" line can still supply one.
            if (!v.isEmpty()) return v;
        }
    }
    return std::nullopt;
}

bool is_newer_version(const QString& candidate, const QString& current) {
    const auto c = version_parts(candidate);
    const auto o = version_parts(current);
    // The arrays compare number by number from the left: {2, 10, 1} is above {2, 9, 5}, though as
    // text "2.10" sorts below "2.9". If either text has another form, the answer is false.
    return c && o && *c > *o;
}

void check_for_new_version(const ShellState& s) {
    if (s.update_check != QStringLiteral("1") || s.version_url.isEmpty()) return;
    const QUrl url(s.version_url);
    if (!allowed_address(url)) return;
    const HttpReply reply = http_get(url, kTimeoutMs);
    if (!reply.ok) return;
    const auto v = parse_version_page(reply.body);
    if (v && is_newer_version(*v, s.version_text))
        msg_box(QStringLiteral("A new version is available: ") + *v);
}
