#pragma once
// The round trips' table: the records a list held before a trip and after it, compared kind by
// kind and field by field. A field that came back as it was is kept; one that differs is named
// when what the program said on the way names its kind of record, else a failure. Each pair's
// test prints its table, so the counts can be read in the test's output.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

using Records = QList<QStringList>;

// Every record of a list file, each as its tokens, in file order.
Records list_records(const QByteArray& list);
// The records from the first system on: what the list's systems carry (the records before the
// first system belong to the list, not to a system).
Records system_records(const QByteArray& list);
// How many records of a are not among b's, each of b's taken once.
int records_missing(const Records& a, const Records& b);

// The fields the program models that no record of a kind in records gives a value other than
// its default, as "tag token n": what a fixture meant to walk every field leaves unwalked.
QStringList fields_left_at_default(const Records& records);

// Whether the reader takes each record as one of the kinds it models, by its place (the
// format's records kept as read are written back as they were): a channel after a department,
// a site frequency or band plan after a site (one band plan of a custom site), the unit IDs of
// a trunked system, one fleet map of a system.
std::vector<bool> modelled_in_place(const Records& read);
// How many tokens of a record of tag (its tag included) the program models; 0 for a kind it
// keeps as read.
int modelled_tokens(const QString& tag);

// The records as the list writer writes what was read, by its rules of the format: a record
// the program models in its place gets every modelled field, an empty or missing one the
// scanner's default of its field, the fields the program does not keep as the writer writes
// them (the database's record numbers of a channel, among them), and a department, channel or
// unit-ID name at most 64 characters; a record kept as read stays as it was.
Records as_written(const Records& read);
// How many fields of a differ from b's, record by record in order.
int fields_differing(const Records& a, const Records& b);

// The words by which a report names what it left out of a record of the kind tag.
QString kind_word(const QString& tag);

// What became of the fields of one kind of record: kept, named in what the program said, or
// failed (changed or lost without a word).
struct Tally {
    int records = 0;
    int kept = 0;
    int named = 0;
    int failed = 0;
};
using FieldTable = QMap<QString, Tally>;

// Field by field, the records of each kind in their order: a record the second list lacks
// counts every field of it. said: what the program said on the way.
FieldTable field_table(const Records& before, const Records& after, const QStringList& said);
// The same over the lines of two settings files (one record of kind, a field a line).
void add_lines(FieldTable& table, const QString& kind, const QStringList& before,
               const QStringList& after, const QStringList& said);
// Adds one's tallies to into's, kind by kind.
void add_table(FieldTable& into, const FieldTable& one);
// The sums over every kind.
Tally table_total(const FieldTable& table);
// The table under its title on the test's output, a line per kind and one of the sums.
void print_table(const char* title, const FieldTable& table);

// The line under a table saying how many of its failed fields the writer's rules of the
// format account for.
void print_writer_rules(int fields);

// The fields that failed, as "kind record field: was -> is", for a failure's message.
QStringList failed_fields(const Records& before, const Records& after, const QStringList& said);

// A list of the shapes real lists have: names with quotes, commas, semicolons, accents, the
// euro sign and 64 characters, and names that differ only after a dot, in systems, sites,
// departments, channels, talkgroups and unit IDs.
QByteArray real_shaped_list();
