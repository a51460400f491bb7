#include "core/scrambler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRandomGenerator>

#include "platform/ansi_codec.h"
#include "support/test_env.h"

namespace {

QString from_codes(std::initializer_list<int> codes) {
    QString s;
    for (int c : codes) s += ansi_to_unicode(static_cast<unsigned char>(c));
    return s;
}

// How far the scrambler moves the character at each position (from 1) of a text.
QList<int> shifts(int length) {
    const QString plain(length, u'!');  // code 33
    const QString scrambled = scramble_text(plain).value_or(QString());
    QList<int> out{0};
    for (QChar c : scrambled) out << unicode_to_ansi(c) - 33;
    return out;
}

}  // namespace

class ScramblerTest : public ZormTest {};

TEST_F(ScramblerTest, EmptyTextStaysEmptyWithoutMessage) {
    EXPECT_EQ(scramble_text(""), QString());
    EXPECT_EQ(unscramble_text(""), QString());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ScramblerTest, EachPositionMovesByItselfPlusItsBandsAddend) {
    const QList<int> s = shifts(60);
    ASSERT_EQ(s.size(), 61);
    const int bands[][2] = {{1, 9}, {10, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}};
    QList<int> addends;
    for (const auto& b : bands) {
        const int addend = s[b[0]] - b[0];
        EXPECT_GE(addend, 0);
        EXPECT_LE(addend, 255);
        for (int i = b[0]; i <= b[1]; ++i) EXPECT_EQ(s[i] - i, addend) << "position " << i;
        addends << addend;
    }
    // Neighbouring bands differ, so a band boundary in the wrong place cannot go unseen.
    for (int b = 1; b < addends.size(); ++b) EXPECT_NE(addends[b], addends[b - 1]) << b;
    EXPECT_EQ(shifts(130)[130] - 130, addends.last());
}

TEST_F(ScramblerTest, StoredFormNeverChanges) {
    // Files and settings written before must keep reading back.
    const QString plain = "Cook,IL,41.84,-87.82 / The longest county name in our list!!";
    const std::optional<QString> scrambled = scramble_text(plain);
    ASSERT_TRUE(scrambled);
    EXPECT_EQ(encode_ansi(*scrambled).toHex(),
              QByteArray("4b78797638565a3b443e3c47443d3f4b4b434e49405042778c8a469397978b8a"
                         "999b488c99a09aa1a44c9b8f9c95519ba154abb2b05facaab5b76566"));
}

TEST_F(ScramblerTest, RoundTrips) {
    const QString sixty = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
    ASSERT_EQ(sixty.size(), 60);
    const std::optional<QString> s = scramble_text(sixty);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size(), 60);
    EXPECT_NE(*s, sixty);
    EXPECT_EQ(unscramble_text(*s), sixty);

    // Printable texts up to the length where the highest character still fits in a byte.
    QRandomGenerator rng(536);
    for (int round = 0; round < 200; ++round) {
        QString text;
        const int length = rng.bounded(1, 120);
        for (int i = 0; i < length; ++i) text += QChar(char16_t(rng.bounded(32, 127)));
        const std::optional<QString> t = scramble_text(text);
        ASSERT_TRUE(t) << text.toStdString();
        EXPECT_EQ(unscramble_text(*t), text);
    }

    // Characters of the upper half of the code page come back as well.
    const QString accents = QStringLiteral("\u00e9\u20ac\u201c\u00c4");
    EXPECT_EQ(unscramble_text(scramble_text(accents).value_or(QString())), accents);
    // A character the code page cannot hold is kept as "?".
    EXPECT_EQ(unscramble_text(scramble_text(QStringLiteral("a\u4e2db")).value_or(QString())),
              QStringLiteral("a?b"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ScramblerTest, CodesOutsideTheCodePageFail) {
    EXPECT_FALSE(scramble_text(from_codes({65, 255})));
    EXPECT_FALSE(scramble_text(from_codes({250})));
    EXPECT_FALSE(unscramble_text(from_codes({1})));
    EXPECT_FALSE(unscramble_text(from_codes({200, 200, 0})));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ScramblerTest, LengthDifferenceMessages) {
    // A character beyond the Basic Multilingual Plane is two UTF-16 units but one character.
    const QString wide = QStringLiteral("a\U0001F600b");
    ASSERT_EQ(wide.size(), 4);

    const std::optional<QString> s = scramble_text(wide);
    ASSERT_TRUE(s);  // the result is returned all the same
    EXPECT_EQ(s->size(), 3);
    EXPECT_EQ(prompts.messages(), QStringList({"error=127"}));
    EXPECT_EQ(prompts.shown.back().buttons, MsgButtons::Ok);
    EXPECT_EQ(unscramble_text(*s), QStringLiteral("a?b"));
    EXPECT_EQ(prompts.messages().size(), 1);  // equal lengths: no message

    prompts.clear();
    const std::optional<QString> u = unscramble_text(QStringLiteral("\U0001F600\U0001F600"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->size(), 2);
    EXPECT_EQ(prompts.messages(), QStringList({"error=128"}));
}

TEST_F(ScramblerTest, ScrambledDataFileReadsBackLineByLine) {
    const QStringList plain = {"Cook,IL,41.84,-87.82", "", "Harris,TX,29.86,-95.39", "Solo"};
    const QString path = tmp_path("editor.dll");
    ASSERT_TRUE(write_scrambled_lines(path, plain));

    const QByteArray stored = read_bytes(path);
    EXPECT_FALSE(stored.contains("Cook"));
    EXPECT_EQ(stored.count("\r\n"), plain.size());
    EXPECT_EQ(read_scrambled_lines(path), plain);

    // The last line without a line end, and a line that cannot be unscrambled, kept as read.
    write_bytes(path, stored + QByteArray("\x01Z"));
    const std::optional<QStringList> lines = read_scrambled_lines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, plain + QStringList{QStringLiteral("\x01Z")});

    EXPECT_FALSE(read_scrambled_lines(tmp_path("missing.dll")));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ScramblerTest, WriterRefusesLinesThatWouldNotReadBack) {
    const QString path = tmp_path("editor.dll");
    write_bytes(path, "old");
    // The character that the first position moves onto CR would split the stored line.
    const int to_cr = 13 - shifts(1)[1];
    ASSERT_GE(to_cr, 0);
    EXPECT_FALSE(write_scrambled_lines(path, {"fine", QString(QChar(char16_t(to_cr))) + "x"}));
    EXPECT_FALSE(write_scrambled_lines(path, {"fine", from_codes({65, 255})}));
    EXPECT_EQ(read_bytes(path), QByteArray("old"));
}

TEST_F(ScramblerTest, CountyCentresLiveBesideTheProgram) {
    EXPECT_EQ(county_centre_file(), QCoreApplication::applicationDirPath() + "/editor.dll");
}
