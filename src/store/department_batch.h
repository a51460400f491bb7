#pragma once
// Many channel edits over the department files as one change: the edits are gathered per
// file, each file is read once and written once, and a write that fails puts every file
// written before it back as it was, so the department files change all together or not at
// all.

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <vector>

struct ListSettings;

class DepartmentBatch {
  public:
    // Sets field (counted from 0, a channel_field or talkgroup_field name) of the lines of that
    // channel, whatever their length: a line that ends before the field gets the empty fields
    // up to it. Numbers out of range (system 1..999, department 0..999, channel 1..9999) and
    // a field no department line has are ignored.
    void set_field(int system, int group, int channel, int field, const QString& value);
    // The same with the numbers of a channel index key; a key that is none is ignored.
    void set_field(const QString& index_key, int field, const QString& value);
    // Removes the lines of that channel (system 0..999).
    void delete_channel(int system, int group, int channel);

    // Passes every line of a department file (a bare "GRP-999-sss-ggg.tmp" name) through
    // transform, after the file's channel edits; other names are ignored.
    using LineTransform = std::function<void(QString& line)>;
    void transform_lines(const QString& file_name, LineTransform transform);

    bool empty() const { return files_.empty(); }

    struct Result {
        bool ok = true;
        QString failed_file;         // the file name whose write failed
        QList<int> changed_systems;  // ascending; empty when nothing was written or on failure
        // The channels given a field whose department file or line is gone, each once.
        int channels_not_found = 0;
    };
    // Writes the gathered edits to the department files of temp_folder. A department file that
    // is gone is skipped.
    Result apply(const QString& temp_folder) const;

  private:
    struct Edit {
        int channel = 0;
        int field = -1;  // -1: delete the channel's lines
        QString value;
    };
    struct FileEdits {
        int system = 0;
        std::vector<Edit> edits;
        LineTransform transform;
    };
    std::map<QString, FileEdits> files_;  // by file name, so files are written in name order
};

// Applies the batch to the department files of p's temporary folder and reports the outcome
// as the program does: on success the loaded data and every changed system count as changed
// in p; on failure "Could not write <file name>; nothing was changed." is shown and no system
// is marked. False on failure; not_found, when given, receives the result's
// channels_not_found.
bool run_department_batch(const DepartmentBatch& batch, ListSettings& p, int* not_found = nullptr);
