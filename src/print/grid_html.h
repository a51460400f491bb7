#pragma once
// A department's grid as an HTML page: the system's and the department's names, the file's
// path and the date, then the grid as a table.

#include <QDate>
#include <QString>
#include <QStringList>

class FlexGrid;

struct GridHtmlSource {
    const FlexGrid* grid = nullptr;
    bool channel_grid = false;  // a conventional grid: its frequencies carry " MHz"
    QString system_name;
    QString group_name;
    QString path;  // the page's own path, shown on the page
    QDate date;
};

// The page's lines. Every text from the grid, the names and the path is HTML-escaped, so a
// name such as "A&B <1>" shows as typed and cannot break the page.
QStringList grid_html_page(const GridHtmlSource& source);
