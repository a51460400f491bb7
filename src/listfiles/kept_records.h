#pragma once
// Records and tokens of a list file that the program does not model are kept as they were
// read, so a file read and written back loses nothing. Each is a store node "XRC-sss-nnnn"
// under its system, with the text "XRC," + anchor + "," + kind + "," + the tokens in comma
// form. The anchor is the key of the object read last before it ("SYS-001", "SIT-001-002",
// "GRP-999-001-000#3" after channel line 3 of that department); the writer puts the kept
// data back at its anchor. Other parts of the program do not know the prefix and pass such
// nodes by; they go with their system.

#include <QString>
#include <QStringList>
#include <optional>

struct KeptRecord {
    enum class Kind {
        Record,  // a whole record, its tag included
        Tail,    // the tokens of a modelled record beyond those the program models
    };
    QString anchor;
    Kind kind = Kind::Record;
    QStringList tokens;  // comma form ("," stored as ";")
};

QString kept_key(int system, int number);
bool is_kept_key(const QString& key);
QString kept_text(const KeptRecord& record);
// nullopt for a text that is no kept record.
std::optional<KeptRecord> parse_kept(const QString& text);
// The anchor of channel line number (counted from 1) of a department.
QString channel_anchor(const QString& group_key, int line);
