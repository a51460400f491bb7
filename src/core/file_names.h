#pragma once
// The names of the files the program makes from a name a user gave or a system has: which
// part of a name is its extension, the list file and its companion settings file of a chosen
// name, and names bounded to what one file name of the file system may hold.

#include <QString>
#include <QStringView>

// The longest file or folder name the file system takes, in bytes of its encoding.
inline constexpr int kMaxNameBytes = 255;

// The text cut, whole characters only, to at most max_bytes bytes of its file-name encoding.
QString cut_to_name_bytes(const QString& text, int max_bytes);

// Whether name ends in "." and extension, in any letter case ("a.b.HPD" and "hpd": true;
// "a.hpd.b": false).
bool has_extension(const QString& name, QStringView extension);
// name without a final "." and extension (in any letter case); name itself when it has none.
QString without_extension(const QString& name, QStringView extension);

// stem, "_" and number for a number of 2 or more, and extension (".qxf", or ""), with stem cut
// at a character so that the name takes at most kMaxNameBytes bytes: "Airports", "Airports_2".
QString numbered_file_name(const QString& stem, const QString& extension, int number = 1);

// A list's file and its companion settings file.
struct ListFilePaths {
    QString list;       // "County v1.2.hpd"
    QString companion;  // "County v1.2.hpi"
};
// The files of the list named chosen (a path or a bare name): only a final ".hpd", in any
// letter case, is the list's extension and is kept as written; a name without it is the list's
// name whole, dots and all, and gets ".hpd". The companion is the list's name and ".hpi".
// The companion of a list file already on disk is that of its path, whatever its name:
// "old.txt" has "old.txt.hpi".
ListFilePaths list_file_paths(const QString& chosen);
// The name a list is shown under when it has none of its own: its file's name without a final
// ".hpd".
QString list_name_of_file(const QString& file_name);
// Whether name is that of a list file (a final ".hpd", in any letter case).
bool has_list_extension(const QString& name);
