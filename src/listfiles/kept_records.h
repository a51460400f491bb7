#pragma once
// Records and tokens of a list file that the program does not model are kept as they were
// read, so a file read and written back loses nothing. Each is a store node "XRC-sss-nnnn"
// under its system, with the text "XRC," + anchor + "," + kind + "," + the tokens in comma
// form. The anchor is the key of the object read last before it ("SYS-001", "SIT-001-002",
// "GRP-999-001-000#3" after channel line 3 of that department); the writer puts the kept
// data back at its anchor. Other parts of the program do not know the prefix and pass such
// nodes by; they go with their system.

#include <QByteArrayView>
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
// kept_text of the tokens of a file's record (list_tokens of its bytes, TAB-separated), made
// from the bytes in one string: most of what a damaged or foreign list holds is kept, and a
// string for every token, joined again at once, was much of the read's time.
QString kept_text(QStringView anchor, KeptRecord::Kind kind, QByteArrayView record);
// A kept record as views of its text: its tokens as the text holds them, joined by commas.
struct KeptView {
    QStringView anchor;
    KeptRecord::Kind kind = KeptRecord::Kind::Record;
    QStringView tokens;
};
// nullopt for a text that is no kept record. The writer takes the tokens as they stand: a list
// for each record, joined again at once, was much of a write's time.
std::optional<KeptView> parse_kept(QStringView text);
// The anchor of channel line number (counted from 1) of a department.
QString channel_anchor(const QString& group_key, int line);
