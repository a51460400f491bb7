#pragma once
// How the one-definition check spells a definition's name and its parameters' types one way,
// so that two spellings of one signature give one name.

#include <QList>
#include <QString>
#include <QStringList>

// Where the bracket that opens at open closes, counting (), <>, [] and {} alike; -1 when the
// text ends first.
qsizetype closing(const QString& text, qsizetype open);

// A template's parameters and the names a definition under it gives them: a parameter is
// known by its place, so that two definitions of one template that name its parameters
// differently define one name.
struct TemplateParameters {
    QStringList names;
    QList<bool> packs;  // which of them are packs ("typename... Ts")
    // The text with each parameter's name as its place ("T1" for the first).
    QString placed(QString text) const;
};

// The parameters of a template head's list ("typename T, int N = 3").
TemplateParameters template_parameters(const QString& list);

// A type spelled one way: its qualifiers before what they qualify ("int const&" gives
// "const int&"), a built-in type's words in one order, no blanks but between words. A type
// with other marks (a function's, an array's) is only spaced one way.
QString normalised_type(const QString& type);

// The parameters' types of a list between parentheses, joined by ", ".
QString parameter_types(const QString& list);

// The name whose last character is at end - 1 of text: with its scopes and template arguments,
// these normalised ("Cache<int const>::find"), or "".
QString name_before(const QString& text, qsizetype end);
