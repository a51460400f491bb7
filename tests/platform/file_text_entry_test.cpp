// What a box whose text reaches a file takes in: the code page's characters without the
// control characters, whichever way the text enters.
#include "platform/file_text_entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "platform/ansi_codec.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace {

struct CleanCase {
    const char* name;
    QString text;
    QString kept;
};

void PrintTo(const CleanCase& c, std::ostream* os) {
    *os << c.name;
}

const CleanCase kCleanCases[] = {
    {"PlainText", u"North Tower 7"_s, u"North Tower 7"_s},
    {"CodePageLetters", u"Caf\u00E9 \u20AC \u201Cq\u201D \u00FF"_s,
     u"Caf\u00E9 \u20AC \u201Cq\u201D \u00FF"_s},
    {"OtherScripts", u"A\u65E5\u672CB"_s, u"AB"_s},
    {"OutsideTheBasicPlane", u"A\U0001F600B"_s, u"AB"_s},
    {"ControlCodes", QStringLiteral("A\x01\x07\x1B\t\r\nB"), u"AB"_s},
    {"Delete",
     QStringLiteral("A\x7F"
                    "B"),
     u"AB"_s},
    // The five bytes the code page leaves undefined decode to C1 control codes.
    {"UndefinedBytes",
     decode_ansi("A\x81\x8D\x8F\x90\x9D"
                 "B"),
     u"AB"_s},
    {"C1OutsideTheCodePage", u"A\u0085B"_s, u"AB"_s},
    {"Empty", QString(), QString()},
};

class CleanFileText : public ::testing::TestWithParam<CleanCase> {};

}  // namespace

TEST_P(CleanFileText, KeepsWhatTheCodePageHoldsWithoutControlCharacters) {
    EXPECT_EQ(clean_file_text(GetParam().text), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Texts, CleanFileText, ::testing::ValuesIn(kCleanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileTextEntry, EveryWayIntoTheBoxIsCleaned) {
    QLineEdit box;
    box.setValidator(file_text_validator(&box));
    box.setText(
        QStringLiteral("A\x07\u65E5"
                       "B"));
    EXPECT_EQ(box.text(), u"AB"_s);

    // Pasted at the caret, which stays after what was pasted.
    box.setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("\u00E9\x1B\u672C\u20AC"));
    box.paste();
    EXPECT_EQ(box.text(), u"A\u00E9\u20ACB"_s);
    EXPECT_EQ(box.cursorPosition(), 3);

    box.insert(QStringLiteral("\x01z"));
    EXPECT_EQ(box.text(), u"A\u00E9\u20ACzB"_s);
    // Typed, as a keyboard of another script types it.
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_unknown, u"\u65E5"_s, Qt::NoModifier);
    QTest::keyClick(&box, Qt::Key_Y);
    EXPECT_EQ(box.text(), u"A\u00E9\u20ACzyB"_s);
    // The box's text is accepted as it stands, so Return still reaches its handlers.
    EXPECT_TRUE(box.hasAcceptableInput());
}
