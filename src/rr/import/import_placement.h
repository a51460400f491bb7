#pragma once
// Where the import window opens, in twips, from the placement saved when it last closed.

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

// saved(name, fallback) reads a saved setting. A saved edge is kept while the window stays
// 500 twips inside the screen, else it is 100; a saved size is kept above the least size and
// inside the screen, else the least size it is; what is saved but not a number leaves the
// default (100, 100 and the least size).
QRect restored_import_placement(
    const std::function<QString(const QString& name, const QString& fallback)>& saved,
    const QSize& screen, const QSize& least);
