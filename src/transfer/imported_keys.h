#pragma once
// The numbers a system's sites, site frequencies, departments and channels had where this
// program's system text file was written, and the numbers the import gives them in the new
// system: the records that name their place by a key (the records of a list kept as read, by
// the object read before them) are given the key of the same object in the new system.

#include <QString>
#include <map>

class ImportedKeys {
  public:
    // A new system: every number forgotten.
    void clear();
    void site(int written, int made);
    // A frequency of the site given last.
    void site_freq(int written, int made);
    void group(int written, int made);
    // A channel of the department given last; rows are counted from 1.
    void channel(int written, int made);

    // key of the written system, as the same object's key in system. An object the file did
    // not carry gets a number no object of the new system has, after those it has. A text of no
    // key of a system ("ABC-" and its three digits) comes back as it is.
    QString key(const QString& written, int system) const;
    static bool is_system_key(const QString& text);

  private:
    int site_of(int written) const;
    int site_freq_of(int written_site, int written) const;
    int group_of(int written) const;
    // The new row of a channel anchor: a row the file did not carry follows the last one it
    // carried before it (0: the department itself).
    int row_of(int written_group, int written) const;

    std::map<int, int> sites_;
    std::map<int, std::map<int, int>> site_freqs_;
    std::map<int, int> groups_;
    std::map<int, std::map<int, int>> rows_;
    int last_site_ = -1;
    int last_group_ = -1;
};
