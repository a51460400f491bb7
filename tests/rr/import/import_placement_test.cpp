// Where the import window opens from the placement saved when it last closed.

#include "rr/import/import_placement.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

struct PlacementCase {
    const char* left;
    const char* top;
    const char* width;
    const char* height;
    QRect expected;
};

TEST(ImportPlacementTest, SavedEdgesAndSizesKeptInsideTheScreenAndAboveTheLeast) {
    const QSize screen(20000, 15000), least(11600, 8200);
    const PlacementCase cases[] = {
        // Nothing saved: the default place at the least size.
        {nullptr, nullptr, nullptr, nullptr, QRect(100, 100, 11600, 8200)},
        {"300", "400", "12000", "9000", QRect(300, 400, 12000, 9000)},
        // Edges too near the screen's far side or not past 0 go back to 100.
        {"19600", "14600", nullptr, nullptr, QRect(100, 100, 11600, 8200)},
        {"0", "-5", nullptr, nullptr, QRect(100, 100, 11600, 8200)},
        {"19499", "14499", nullptr, nullptr, QRect(19499, 14499, 11600, 8200)},
        // Sizes not above the least, or not inside the screen, are the least.
        {nullptr, nullptr, "11600", "8200", QRect(100, 100, 11600, 8200)},
        {nullptr, nullptr, "20000", "15000", QRect(100, 100, 11600, 8200)},
        {nullptr, nullptr, "19999", "14999", QRect(100, 100, 19999, 14999)},
        // What is no number leaves the default; spaces around a number do not matter.
        {"left", " 250 ", "wide", "", QRect(100, 250, 11600, 8200)},
    };
    for (const PlacementCase& c : cases) {
        QHash<QString, QString> saved;
        const char* const values[] = {c.left, c.top, c.width, c.height};
        const char* const names[] = {"window_left", "window_top", "window_width", "window_height"};
        for (int i = 0; i < 4; ++i)
            if (values[i])
                saved.insert(QString::fromLatin1(names[i]), QString::fromLatin1(values[i]));
        auto read = [&saved](const QString& name, const QString& fallback) {
            return saved.value(name, fallback);
        };
        EXPECT_EQ(restored_import_placement(read, screen, least), c.expected)
            << (c.left ? c.left : "-") << " " << (c.top ? c.top : "-") << " "
            << (c.width ? c.width : "-") << " " << (c.height ? c.height : "-");
    }
}

}  // namespace
