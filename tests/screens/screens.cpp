// Renders every window of the program as it first opens on a laptop screen, one PNG per
// window, with an index page showing them all, for a person to look at. Run by
// scripts/screens; the folder is the first argument after the test options
// (ZORM_SCREENS_DIR), build/screens by default.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QWidget>

#include "app/app_fixture.h"
#include "app/window_walk.h"

namespace {

QString html_escaped(const QString& s) {
    return s.toHtmlEscaped();
}

class Screens : public AppTestInFont {
  protected:
    int start_points() const override {
        return qEnvironmentVariableIntValue("ZORM_SCREENS_POINTS");
    }
};

TEST_F(Screens, RenderEveryWindow) {
    const QString folder = qEnvironmentVariable("ZORM_SCREENS_DIR", QStringLiteral("screens"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList names;
    const QStringList missing = walk_windows(*this, [&](const QString& name, QWidget* window) {
        // A name shown twice (a window opened by two names) gets a number.
        QString file = name;
        for (int n = 2; names.contains(file); ++n) file = name + QStringLiteral("-%1").arg(n);
        names << file;
        // An editor is shown with the window around it in the workspace.
        QWidget* shown = window;
        while (!shown->isWindow() && !qobject_cast<QMdiSubWindow*>(shown))
            shown = shown->parentWidget();
        EXPECT_TRUE(shown->grab().save(QDir(folder).filePath(file + QStringLiteral(".png"))))
            << file.toStdString();
    });
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Windows</title>"
        "<style>body{font-family:sans-serif} figure{display:inline-block;vertical-align:top;"
        "margin:8px;border:1px solid #ccc;padding:4px}</style></head><body>\n");
    for (const QString& name : names)
        html += QStringLiteral("<figure><img src=\"%1.png\"><figcaption>%1</figcaption></figure>\n")
                    .arg(html_escaped(name));
    for (const QString& name : missing)
        html += QStringLiteral("<p>%1: no window shown</p>\n").arg(html_escaped(name));
    html += QStringLiteral("</body></html>\n");
    write_bytes(QDir(folder).filePath(QStringLiteral("index.html")), html.toUtf8());
    EXPECT_FALSE(names.isEmpty());
}

}  // namespace
