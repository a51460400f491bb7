#include "core/file_names.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A name of a list as the user types it, and the two files it stands for.
struct ListNameCase {
    const char* chosen;
    const char* list;
    const char* companion;
};

const ListNameCase kListNames[] = {
    {"County v1.2", "County v1.2.hpd", "County v1.2.hpi"},
    {"County v1.2.HPD", "County v1.2.HPD", "County v1.2.hpi"},
    {"County v1.2.hpd", "County v1.2.hpd", "County v1.2.hpi"},
    {"County v1", "County v1.hpd", "County v1.hpi"},
    {"a.b.c", "a.b.c.hpd", "a.b.c.hpi"},
    {"list.Hpd", "list.Hpd", "list.hpi"},
    {"a.hpd.txt", "a.hpd.txt.hpd", "a.hpd.txt.hpi"},
    {"a.hpdx", "a.hpdx.hpd", "a.hpdx.hpi"},
    {"a.xhpd", "a.xhpd.hpd", "a.xhpd.hpi"},
    {"ahpd", "ahpd.hpd", "ahpd.hpi"},
    {"/data/v2.0 lists/home", "/data/v2.0 lists/home.hpd", "/data/v2.0 lists/home.hpi"},
    {"/data/v2.0 lists/home.hpd", "/data/v2.0 lists/home.hpd", "/data/v2.0 lists/home.hpi"},
    // The companion of a list file read from disk under a name without ".hpd" is that name's.
    {"/old/list.txt", "/old/list.txt.hpd", "/old/list.txt.hpi"},
    {"", "", ""},
};

TEST(ListFilePathsTest, OnlyAFinalHpdIsTheExtension) {
    for (const ListNameCase& c : kListNames) {
        const ListFilePaths paths = list_file_paths(QString::fromUtf8(c.chosen));
        EXPECT_EQ(paths.list, QString::fromUtf8(c.list)) << c.chosen;
        EXPECT_EQ(paths.companion, QString::fromUtf8(c.companion)) << c.chosen;
        // The list's file names the same two files again.
        EXPECT_EQ(list_file_paths(paths.list).list, paths.list) << c.chosen;
        EXPECT_EQ(list_file_paths(paths.list).companion, paths.companion) << c.chosen;
    }
    // Two lists whose names differ only after a dot have companions of their own.
    EXPECT_NE(list_file_paths("County v1.2").companion, list_file_paths("County v1").companion);
}

TEST(ListFilePathsTest, TheListsNameIsItsFileNameWithoutAFinalHpd) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"County v1.2.hpd", "County v1.2"},
        {"County v1.2.HPD", "County v1.2"},
        {"County v1.2", "County v1.2"},
        {"a.hpd.hpd", "a.hpd"},
        {"a.hpd.b", "a.hpd.b"},
        {"hpd", "hpd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list_name_of_file(QString::fromUtf8(c.file)), QString::fromUtf8(c.name))
            << c.file;
        EXPECT_EQ(has_list_extension(QString::fromUtf8(c.file)),
                  QString::fromUtf8(c.file) != QString::fromUtf8(c.name))
            << c.file;
    }
}

TEST(FileNamesTest, AnExtensionIsWhatFollowsTheLastDotInAnyLetterCase) {
    const struct {
        const char* name;
        const char* extension;
        bool has;
    } cases[] = {
        {"a.qxf", "qxf", true},    {"a.QXF", "qxf", true}, {"a.b.Pfl", "pfl", true},
        {"a.qxf.b", "qxf", false}, {"aqxf", "qxf", false}, {"a_qxf", "qxf", false},
        {".qxf", "qxf", true},     {"qxf", "qxf", false},  {"", "qxf", false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString extension = QString::fromUtf8(c.extension);
        EXPECT_EQ(has_extension(name, extension), c.has) << c.name;
        EXPECT_EQ(without_extension(name, extension),
                  c.has ? name.left(name.size() - extension.size() - 1) : name)
            << c.name;
    }
}

qsizetype encoded_size(const QString& name) {
    return QFile::encodeName(name).size();
}

// Names of one system each, numbered as Quick Save numbers them, cut to the file system's
// limit at a character, never inside one.
TEST(FileNamesTest, NumberedNamesStayWithinTheFileSystemsLimit) {
    const QString e_acute(QChar(0xE9));                          // two bytes
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // four bytes, two units
    const struct {
        QString stem;
        int number;
        QString name;
    } cases[] = {
        {"Airports", 1, "Airports.qxf"},
        {"Airports", 2, "Airports_2.qxf"},
        {"Airports", 120, "Airports_120.qxf"},
        {QString(250, u'a'), 1, QString(250, u'a') + ".qxf"},
        {QString(250, u'a'), 2, QString(249, u'a') + "_2.qxf"},
        {QString(250, u'a'), 120, QString(247, u'a') + "_120.qxf"},
        {QString(251, u'a'), 1, QString(251, u'a') + ".qxf"},
        {QString(300, u'a'), 1, QString(251, u'a') + ".qxf"},
        {e_acute.repeated(200), 1, e_acute.repeated(125) + ".qxf"},
        {e_acute.repeated(200), 2, e_acute.repeated(124) + "_2.qxf"},
        {face.repeated(100), 1, face.repeated(62) + ".qxf"},
        {"a" + face.repeated(100), 1, "a" + face.repeated(62) + ".qxf"},
    };
    for (const auto& c : cases) {
        const QString name = numbered_file_name(c.stem, ".qxf", c.number);
        EXPECT_EQ(name, c.name) << c.stem.size() << " " << c.number;
        EXPECT_LE(encoded_size(name), kMaxNameBytes);
        EXPECT_FALSE(name.isEmpty() || name.front().isLowSurrogate());
        for (qsizetype i = 0; i + 1 < name.size(); ++i)
            EXPECT_EQ(name[i].isHighSurrogate(), name[i + 1].isLowSurrogate()) << i;
    }
    // Every number gives a name of its own, however long the system's name.
    QStringList names;
    for (int n = 1; n <= 120; ++n) names << numbered_file_name(QString(250, u'x'), ".qxf", n);
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 120);
}

}  // namespace
