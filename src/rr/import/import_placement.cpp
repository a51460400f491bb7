/*
 * Turns four saved settings into the window's opening rectangle. Each is read as text, parsed and
 * tested by itself, so one bad value does not discard the other three.
 */
#include "rr/import/import_placement.h"

#include <optional>

QRect restored_import_placement(
    const std::function<QString(const QString& name, const QString& fallback)>& saved,
    const QSize& screen, const QSize& least) {
    QRect g(100, 100, least.width(), least.height());
    auto number = [&saved](const char* name, const char* def) -> std::optional<int> {
        // The fallback is no number, so that a missing value keeps the default as well.
        const QString text =
            saved(QString::fromLatin1(name), QString::fromLatin1(def) + u'x').trimmed();
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok) return std::nullopt;
        return v;
    };
    // Both bounds are exclusive: on a screen 15360 wide, 14859 is kept, while 14860 and 0 give
    // 100.
    if (auto v = number("window_left", "100"))
        g.moveLeft(*v > 0 && *v < screen.width() - 500 ? *v : 100);
    if (auto v = number("window_top", "100"))
        g.moveTop(*v > 0 && *v < screen.height() - 500 ? *v : 100);
    // Changes the height and leaves the top edge set above; a height equal to the screen's falls
    // back to the least.
    if (auto v = number("window_height", "8000"))
        g.setHeight(*v > least.height() && *v < screen.height() ? *v : least.height());
    if (auto v = number("window_width", "11600"))
        g.setWidth(*v > least.width() && *v < screen.width() ? *v : least.width());
    return g;
}
