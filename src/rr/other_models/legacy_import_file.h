#pragma once
// The import file of the 330 family: work folder + "/temp/temp" + system + ".txt", lines of an
// unquoted kind word and quoted values, written whole in the ANSI code page with CR LF.

#include <QString>
#include <QStringList>

class LegacyImportFile {
  public:
    LegacyImportFile(const QString& work_folder_copy, int system);
    // A line: the kind word, then each value in double quotes. A value loses CR, LF and the
    // other control characters, so the line stays one line and the quotes stay paired.
    void line(const QString& kind, const QStringList& values);
    // Writes the file anew; a failure shows one message naming it and gives false.
    bool write() const;
    const QString& path() const { return path_; }
    const QStringList& lines() const { return lines_; }

  private:
    QString path_;
    QStringList lines_;
};
