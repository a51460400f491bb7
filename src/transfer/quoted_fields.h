#pragma once
// Field splitting for files other programs write: a comma ends a field except inside a cell
// in double quotes, where it stays part of the cell and "" stands for one quote. A field
// without a leading quote is taken as it stands. A line that quotes nothing splits exactly as
// the program's own record lines do.

#include <QString>
#include <QStringList>
#include <QStringView>

QStringList split_quoted_fields(QStringView line);

// Field n of the split fields; "" beyond the last.
QString quoted_field(const QStringList& fields, int n);
