#pragma once
// Texts a user may paste into a box whose text reaches a file: other scripts and control
// characters, which the file's code page cannot hold, and the code page's own letters, which
// it can. Each comes with what the box must show, and so what the file must hold.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <ostream>
#include <string>
#include <tuple>

struct PastedText {
    const char* name;
    QString text;
    QString shown;
};

inline void PrintTo(const PastedText& p, std::ostream* os) {
    *os << p.name;
}

inline const PastedText kPastedTexts[] = {
    {"OtherScript", QStringLiteral("Fi\u65E5\u672Cre"), QStringLiteral("Fire")},
    {"Ctrl_A", QStringLiteral("Fi\x01re"), QStringLiteral("Fire")},
    {"Bell", QStringLiteral("Fi\x07re"), QStringLiteral("Fire")},
    {"Escape", QStringLiteral("Fi\x1Bre"), QStringLiteral("Fire")},
    {"CodePageLetters", QStringLiteral("Caf\u00E9 \u20AC"), QStringLiteral("Caf\u00E9 \u20AC")},
};

// The text pasted over the box's whole text, as Edit > Paste puts it; returns what the box
// then shows.
inline QString paste_into(QLineEdit* box, const QString& text) {
    box->selectAll();
    QApplication::clipboard()->setText(text);
    box->paste();
    return box->text();
}

// The name of a case of a table of fields by pasted texts: the field's name and the text's.
template <typename Field>
std::string field_and_text_name(const ::testing::TestParamInfo<std::tuple<Field, PastedText>>& i) {
    return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
}
